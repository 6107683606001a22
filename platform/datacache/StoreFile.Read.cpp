/*
 * Builds a new structure from the text of a store file, in the order schema name, settings,
 * entities, instances. `ReadStore` hands one scanner from step to step, so each starts where the
 * one before stopped. `EntityReader` collects declarations and resolves them when all entities
 * exist; `InstanceReader` stores references as they stand and has `CompleteReferences` add the
 * other sides at the end. Mistakes found that late are reported with a line remembered during
 * reading. A `SyntaxError` abandons the half-built structure.
 */
#include "StoreFile.h"

#include "References.h"
#include "Scanner.h"
#include "State.h"

#include <map>

namespace DataCache
{
namespace
{

/// Bounds the recursion over a family of entities.
constexpr int kMaxBases = 100;

// `ReadEntity` checks each new entity, which bounds this recursion as well: an entity with 100
// bases passes, one with 101 is refused.
int CountBases(const ToEntityDa* base) noexcept
{
    return base ? 1 + CountBases(base->GetBaseEntity()) : 0;
}

std::wstring InQuotes(std::wstring_view name)
{
    return L"'" + std::wstring(name) + L"'";
}

ToEntityDa& ReadEntityName(Scanner& scanner, const ToStructureDa& structure)
{
    const std::wstring name = scanner.ReadText();
    ToEntityDa* entity = structure.GetEntityByName(name);
    if (!entity)
        scanner.Fail(L"unknown entity " + InQuotes(name));
    return *entity;
}

/// What follows the colon, up to the entities that a reference points at.
AttributeDa ReadAttributeType(Scanner& scanner, std::wstring_view name)
{
    AttributeDa attribute{String(name), scanner.ReadType()};
    // No brackets leave a scalar, `[]` makes a list and `[][]` a matrix. A third pair is left for
    // the caller, which refuses it because it expects something else there.
    while (attribute.aggregate < eMatrixDa && scanner.Accept(L"["))
    {
        scanner.Expect(L"]");
        attribute.aggregate = attribute.aggregate == eScalarDa ? eListDa : eMatrixDa;
    }
    attribute.listed = !scanner.Accept(L"hidden");
    return attribute;
}

String ReadSchemaStatement(Scanner& scanner)
{
    scanner.Expect(L"schema");
    return String(scanner.ReadText());
}

/// False when no setting comes next.
bool ReadSetting(Scanner& scanner, ToStructureDa& structure)
{
    if (scanner.Accept(L"case-sensitive"))
        structure.SetCaseSensitivity(true);
    else if (scanner.Accept(L"property"))
    {
        // The name is read in a statement of its own, because the order in which the arguments of
        // a call are evaluated is not fixed. The type of a format is read apart for the same
        // reason.
        const String name(scanner.ReadText());
        structure.SetProperty(name, String(scanner.ReadText()));
    }
    else if (scanner.Accept(L"format"))
    {
        const cValTypDa type = scanner.ReadType();
        if (structure.SetFormatString(type, String(scanner.ReadText())) != eOkDa)
            scanner.Fail(L"this type has no format");
    }
    else
        return false;
    return true;
}

/// Reads the declarations of entities. Their attributes are added when all are known, since references look ahead.
class EntityReader
{
public:
    EntityReader(Scanner& scanner, ToStructureDa& structure) : m_scanner(scanner), m_structure(structure) {}

    void ReadAll()
    {
        while (m_scanner.Accept(L"entity"))
            ReadEntity();
        for (Declaration& declaration : m_declarations)
            Define(declaration);
        // Needs a pass of its own, since `SetInverse` must find the attributes on both sides.
        for (const Declaration& declaration : m_declarations)
            PairWithInverse(declaration);
    }

private:
    struct Declaration
    {
        ToEntityDa* entity;
        AttributeDa attribute;
        // Kept because the scanner is far past the declaration when `Define` or `PairWithInverse`
        // refuses it.
        int line;
        std::vector<std::wstring> targetNames = {};
        std::wstring inverseName = {};
    };

    void ReadEntity()
    {
        const String name(m_scanner.ReadText());
        // A base is looked up at once, unlike the targets of references, so it must be declared
        // earlier. That also keeps an entity from becoming its own base, directly or through
        // others.
        ToEntityDa* base = m_scanner.Accept(L":") ? &ReadEntityName(m_scanner, m_structure) : nullptr;
        if (CountBases(base) > kMaxBases)
            m_scanner.Fail(L"the entity " + InQuotes(name) + L" has too many base entities");
        ToEntityDa* entity = m_structure.CreateEntity(name, base);
        if (!entity)
            m_scanner.Fail(L"the entity name " + InQuotes(name) + L" is empty or taken");

        m_scanner.Expect(L"{");
        while (!m_scanner.Accept(L"}"))
            m_declarations.push_back(ReadDeclaration(*entity));
    }

    Declaration ReadDeclaration(ToEntityDa& entity)
    {
        const std::wstring name = m_scanner.ReadText();
        m_scanner.Expect(L":");
        // Initializers in braces are evaluated from left to right, so `GetLine` runs after the
        // type has been passed and gives its line.
        Declaration declaration{&entity, ReadAttributeType(m_scanner, name), m_scanner.GetLine()};
        if (declaration.attribute.type != eInstDa)
            return declaration;

        m_scanner.Expect(L"(");
        // There is at least one name, since `ReadText` refuses a `)`. `ReadReferences` takes the
        // first target and relies on that.
        do
            declaration.targetNames.push_back(m_scanner.ReadText());
        while (!m_scanner.Accept(L")"));
        if (m_scanner.Accept(L"inverse"))
            declaration.inverseName = m_scanner.ReadText();
        return declaration;
    }

    void Define(Declaration& declaration) const
    {
        AttributeDa& attribute = declaration.attribute;
        for (const std::wstring& name : declaration.targetNames)
        {
            // An unknown name puts a null into the list, but the exception then drops the whole
            // structure along with it.
            if (!attribute.targets.emplace_back(m_structure.GetEntityByName(name)))
                ThrowSyntaxError(declaration.line, L"unknown entity " + InQuotes(name));
        }
        if (declaration.entity->AddAttribute(attribute) != eOkDa)
            ThrowSyntaxError(declaration.line,
                             L"the attribute name " + InQuotes(attribute.name) + L" is empty or taken");
    }

    static void PairWithInverse(const Declaration& declaration)
    {
        const std::wstring& inverse = declaration.inverseName;
        if (!inverse.empty() && declaration.entity->SetInverse(declaration.attribute.name, inverse) != eOkDa)
            ThrowSyntaxError(declaration.line, InQuotes(inverse) + L" is no reference that leads back here alone");
    }

    Scanner& m_scanner;
    ToStructureDa& m_structure;
    std::vector<Declaration> m_declarations;
};

/// Reads the instances. References are stored on the side where they stand, and may name instances still to come.
class InstanceReader
{
public:
    InstanceReader(Scanner& scanner, ToStructureDa& structure) : m_scanner(scanner), m_structure(structure) {}

    void ReadAll()
    {
        // A truncated text does not loop forever: at its end `IsAt` is false, and `ReadInstance`
        // throws because it finds no entity name.
        while (!m_scanner.IsAt(L"end"))
        {
            if (m_scanner.Accept(L"next-id"))
            {
                const ToEntityDa& entity = ReadEntityName(m_scanner, m_structure);
                entity.State().instances.ReserveIdsBelow(ReadId());
            }
            else
                ReadInstance();
        }
        m_scanner.ExpectEnd();

        // Only when all instances are read can a reference to one that never came be told from one
        // that looked ahead.
        const ReferenceProblem problem = CompleteReferences(m_structure);
        if (!problem.reason.empty())
            ThrowSyntaxError(LineOf(*problem.source, *problem.attribute), problem.reason);
    }

private:
    std::int64_t ReadId()
    {
        m_scanner.Expect(L"@");
        const std::int64_t id = m_scanner.ReadInteger();
        // Checked here because `ReserveIdsBelow` and `Obtain` are called without a result to test.
        if (id > InstanceTable::kHighestId)
            m_scanner.Fail(L"the id is too large");
        return id;
    }

    void ReadInstance()
    {
        ToEntityDa& entity = ReadEntityName(m_scanner, m_structure);
        ToInstDa* instance = entity.CreateInstance(ReadId());
        if (!instance)
            m_scanner.Fail(L"the id is taken or too large");

        // The null attribute stands for the instance as a whole. `LineOf` falls back on this entry
        // with `at`, so it is made even for an instance that gives no references.
        m_referenceLines[{instance, nullptr}] = m_scanner.GetLine();
        m_scanner.Expect(L"{");
        while (!m_scanner.Accept(L"}"))
            ReadAssignment(*instance);
    }

    /// Where the file gave the reference, or else the instance: the other side of a relation is filled in later.
    int LineOf(const ToInstDa& source, const AttributeDa& reference) const
    {
        const auto given = m_referenceLines.find({&source, &reference});
        return given != m_referenceLines.end() ? given->second : m_referenceLines.at({&source, nullptr});
    }

    void ReadAssignment(ToInstDa& instance)
    {
        const std::wstring name = m_scanner.ReadText();
        // `name: type = value` declares an attribute of this instance alone, right before its
        // value. It must be added before `FindCell` looks for the name.
        if (m_scanner.Accept(L":") && instance.AddOwnAttribute(ReadAttributeType(m_scanner, name)) != eOkDa)
            m_scanner.Fail(InQuotes(name) + L" cannot be an instance's own attribute");

        const Cell cell = FindCell(instance, std::wstring_view(name));
        if (!cell)
            m_scanner.Fail(L"unknown attribute " + InQuotes(name));
        if (cell.Values().count > 0)
            m_scanner.Fail(InQuotes(name) + L" already has its value");
        m_scanner.Expect(L"=");

        const AttributeDa& attribute = cell.Attribute();
        // Recorded before the targets are read, so the line is that of the `=` even when the list
        // runs over several lines.
        if (attribute.type == eInstDa)
            m_referenceLines[{&instance, &attribute}] = m_scanner.GetLine();
        ValueBuffer buffer =
            attribute.type == eInstDa ? ReadReferences(attribute) : m_scanner.ReadValues(attribute.type);
        // A scalar may be written as `5`, `[5]` or `[]`, but `[5, 6]` is refused.
        if (attribute.aggregate == eScalarDa && buffer.values.count > 1)
            m_scanner.Fail(InQuotes(name) + L" takes one value");
        cell.Adopt(std::move(buffer));
    }

    ValueBuffer ReadReferences(const AttributeDa& reference)
    {
        std::vector<ToInstDa*> targets;
        m_scanner.ReadOneOrList([&] {
            // `@5` alone means the first target entity; any other has to be named, as in `Part
            // @5`. One list may mix both forms.
            const ToEntityDa& entity =
                m_scanner.IsAt(L"@") ? *reference.targets.front() : ReadEntityName(m_scanner, m_structure);
            if (!CanPointAt(reference, entity))
                m_scanner.Fail(InQuotes(reference.name) + L" cannot refer to " + InQuotes(entity.GetName()));
            // The list stores pointers, so an instance that the file gives further down needs its
            // object already here.
            targets.push_back(&entity.State().instances.Obtain(ReadId()));
        });
        return ValueBuffer::Of(std::move(targets));
    }

    Scanner& m_scanner;
    ToStructureDa& m_structure;
    /// Where each instance and each of its references was given, for a refusal that is found only when all are read.
    std::map<std::pair<const ToInstDa*, const AttributeDa*>, int> m_referenceLines;
};

} // namespace

String ReadSchemaName(std::wstring_view text)
{
    // Goes no further than the schema statement and the token after it, so mistakes later in the
    // text do not matter here.
    Scanner scanner(text);
    return ReadSchemaStatement(scanner);
}

ComPtr<ToStructureDa> ReadStore(std::wstring_view text, StoreParts parts, const ToStructureDa& model)
{
    ComPtr<ToStructureDa> structure = MakeObject<ToStructureDa>();
    Scanner scanner(text);
    structure->SetSchemaName(ReadSchemaStatement(scanner));
    // Settings come before any entity, since case sensitivity has a say in which names are the
    // same.
    while (ReadSetting(scanner, *structure))
        continue;

    // The model's entities are written as text and read back, so they take the same path as
    // declared ones. `modelText` must outlive `modelScanner`, which only views it. When the model
    // has no entities either, the text is empty and the reader gets the file's own scanner, where
    // it finds none.
    const std::wstring modelText = scanner.IsAt(L"entity") ? std::wstring() : WriteEntities(model);
    Scanner modelScanner(modelText);
    EntityReader(modelText.empty() ? scanner : modelScanner, *structure).ReadAll();

    InstanceReader(scanner, *structure).ReadAll();
    // Instances are read and checked in either case, so a bad one refuses the file even when only
    // the entities are wanted.
    if (parts == StoreParts::EntitiesOnly)
    {
        for (const ToEntityDa* entity : structure->ListEntities())
            structure->DeleteInstances(entity->ListInstances());
    }
    return structure;
}

} // namespace DataCache
