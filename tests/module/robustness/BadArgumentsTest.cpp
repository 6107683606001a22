/*
 * Sweeps the members of the module's automation objects with arguments that they may not expect,
 * and checks that the heaps stay intact. Tables of subjects say how to reach each object: a method
 * of `Scene` makes the start, and a path leads on from there. The interfaces to sweep are read
 * from the type libraries, so a new member is covered without a change here, and the last test
 * fails for a new interface that no subject covers. The fixture gives each test a configuration
 * and a current folder of its own, and closes the dialogs that members open.
 */
#include "base/hv/orv/Api.h"
#include "main/MessageBoxes.h"
#include "main/Paths.h"
#include "module/robustness/HeapCheck.h"
#include "module/robustness/MemberSweep.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Scene.h"
#include "module/robustness/Workshop.h"
#include "support/PrivateConfiguration.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>

namespace
{

/// A kind of object, and the way to one.
struct Subject
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // has to be unique within its table.
    const char* name;
    ComPtr<IUnknown> (Scene::*start)();
    // The steps from the start to the object, split by slashes, as in `SelectedElements/1`. Left
    // out where the start is itself the object.
    const wchar_t* path = L"";
};

// GoogleTest finds this by the type of its argument. `kByName` builds the test names from it; the
// default print of the raw bytes would not make a valid name.
void PrintTo(const Subject& subject, std::ostream* stream)
{
    *stream << subject.name;
}

constexpr Subject kBrowserSubjects[] = {
    {"Browser", &Scene::Browser},
    {"Tree", &Scene::Browser, L"BrowseTree"},
    {"AttributeList", &Scene::Browser, L"AttributeList"},
    {"SearchList", &Scene::Browser, L"SearchList"},
    {"NoSelectedElements", &Scene::Browser, L"SelectedElements"},
    {"NoMarkedElements", &Scene::Browser, L"MarkedElements"},
    {"BrowserWithStore", &Scene::BrowserWithStore},
    {"TreeWithStore", &Scene::BrowserWithStore, L"BrowseTree"},
};

// The collections appear here once more, now with something selected and marked, since their
// members take other ways when there are items.
constexpr Subject kSelectionSubjects[] = {
    {"SelectedElements", &Scene::SelectionInBrowser, L"SelectedElements"},
    {"MarkedElements", &Scene::SelectionInBrowser, L"MarkedElements"},
    {"Element", &Scene::SelectionInBrowser, L"SelectedElements/1"},
    {"Properties", &Scene::PropertiesInBrowser},
    {"Property", &Scene::PropertiesInBrowser, L"1"},
};

constexpr Subject kManagerSubjects[] = {
    {"ImportletManager", &Scene::Importlets},         {"Importlets", &Scene::Importlets, L"Elements"},
    {"Importlet", &Scene::Importlets, L"Elements/1"}, {"DataStoreBrowser", &Scene::DataStores},
    {"DataStores", &Scene::DataStores, L"Elements"},  {"DataStore", &Scene::DataStores, L"Elements/1"},
    {"ServerParameters", &Scene::ServerParameters},   {"Browse", &Scene::Browse},
    {"BrowseWithStore", &Scene::BrowseWithStore},     {"DatabaseTree", &Scene::DatabaseTree},
    {"Configurator", &Scene::Configurator},
};

// Many of these start from one store and go down step by step, so that each level of its tree is
// swept: `Children/1` is the root, and `Children/1/Properties/3` one of its properties.
constexpr Subject kModelSubjects[] = {
    {"PropertyList", &Scene::PropertyList},
    {"PropertyListWithInstance", &Scene::PropertyListWithInstance},
    {"DataModel", &Scene::DataModel},
    {"Store", &Scene::SimplifiedStore},
    {"Elements", &Scene::SimplifiedStore, L"Children"},
    {"Root", &Scene::SimplifiedStore, L"Children/1"},
    {"Properties", &Scene::SimplifiedStore, L"Children/1/Properties"},
    {"TimeProperty", &Scene::SimplifiedStore, L"Children/1/Properties/3"},
    {"NumberProperty", &Scene::SimplifiedStore, L"Children/1/Properties/4"},
    {"Groups", &Scene::SimplifiedStore, L"Children/1/ChannelGroups"},
    {"Group", &Scene::SimplifiedStore, L"Children/1/ChannelGroups/1"},
    {"Channels", &Scene::SimplifiedStore, L"Children/1/ChannelGroups/1/Channels"},
    {"ImplicitChannel", &Scene::SimplifiedStore, L"Children/1/ChannelGroups/1/Channels/1"},
    {"Channel", &Scene::SimplifiedStore, L"Children/1/ChannelGroups/1/Channels/2"},
    {"TransportOfElement", &Scene::SimplifiedStore, L"Children/1/TransportDataCollection"},
    {"Transport", &Scene::Transport},
    {"DefaultItem", &Scene::Transport, L"1"},
    {"TextItem", &Scene::Transport, L"2"},
    {"MenuPoints", &Scene::MenuPoints},
    {"MenuPoint", &Scene::MenuPoints, L"1"},
    {"Time", &Scene::Time},
};

// What the configuration holds while new objects are swept. `SweepAllMembers` replaces it before
// it turns to the object without data.
constexpr wchar_t kConfiguration[] = L"[store_type]\nname = CSV\ntype = VBS\nmodel = KDX_1_0\neasypluginparam = <a/>\n"
                                     L"[file_filter]\nextension = csv\n[store_definition]\nname = Runs\n";

// Closes the dialogs of a thread, which have the window class `#32770`. A dialog that has opened
// another modal one is disabled, so the innermost goes first and its owner at a later tick. The
// command is posted, so that the enumeration does not wait for the dialog to act on it. No is
// preferred where there is such a button, because a box with only Yes and No does not react to
// Cancel.
BOOL CALLBACK Dismiss(HWND window, LPARAM) noexcept
{
    if (IsWindowVisible(window) && IsWindowEnabled(window) && WindowClassName(window) == L"#32770")
        PostMessageW(window, WM_COMMAND, IsWindowVisible(GetDlgItem(window, IDNO)) ? IDNO : IDCANCEL, 0);
    // Goes on to the thread's other windows; FALSE would end the enumeration.
    return TRUE;
}

/// The module's, and those of the controls that its dialogs host.
std::vector<DualInterface> ReadAllInterfaces()
{
    std::vector<DualInterface> interfaces = ReadDualInterfaces(BinPath(L"porvctl.ocx").c_str());
    std::ranges::copy(ReadDualInterfaces(BinPath(L"orvcontrols.ocx").c_str()), std::back_inserter(interfaces));
    return interfaces;
}

// Only the result matters; the reference that a success brings is released on return.
bool Answers(IUnknown& object, const DualInterface& dual)
{
    ComPtr<IUnknown> answer;
    return SUCCEEDED(object.QueryInterface(dual.iid, answer.put_void()));
}

/// Members that take a path write their files into a temporary folder, and those that ask the user are cancelled.
class BadArguments : public testing::TestWithParam<Subject>
{
protected:
    BadArguments()
    {
        porvInit();
        WriteBytes(m_browseFile, ToBytes(kWorkshopBrowse));
        std::filesystem::current_path(m_configuration.Path(L"").c_str());
    }

    ~BadArguments() override
    {
        // The body of a destructor runs before the members are destroyed, so the process has left
        // the private folder by the time `m_configuration` goes. Windows does not delete a folder
        // that is the current one of a process.
        std::filesystem::current_path(m_previousFolder);
        porvCleanup();
    }

    static ComPtr<IUnknown> Reach(const Subject& subject, Scene& scene)
    {
        return Follow((scene.*subject.start)(), subject.path);
    }

    /// An object's most derived interface has the members of its others too.
    const DualInterface& WidestInterfaceOf(IUnknown& object) const
    {
        // An interface that the object lacks counts as having no members. If the object answers to
        // one with 12 members and to one derived from it with 30, the latter is chosen; of equals,
        // the first. The result points into `m_interfaces`, which must not be empty.
        return *std::ranges::max_element(m_interfaces, {}, [&](const DualInterface& dual) {
            return Answers(object, dual) ? dual.members.size() : 0;
        });
    }

    /// Each member meets a new object, since the one before may have emptied its own. Then all meet an object whose
    /// data is gone.
    void SweepAllMembers()
    {
        Witness witness;
        Scene forsaken(m_browseFile);
        // The object, its interface and the arguments are all fetched while the data is still
        // there, because the way to them leads through that data. `forsaken` lives until the end
        // of the sweep.
        const ComPtr<IUnknown> orphan = Reach(GetParam(), forsaken);
        const DualInterface& dual = WidestInterfaceOf(*orphan);
        const std::vector<ComPtr<IUnknown>> orphanedArguments = forsaken.Arguments();
        forsaken.TakeAwayData();

        for (const Member& member : dual.members)
        {
            Scene scene(m_browseFile);
            MemberSweep(Reach(GetParam(), scene).get(), dual, member, scene.Arguments(), witness).Run();
            // Checked after each member, so that damage is reported with the name of the member
            // that did it.
            EXPECT_TRUE(AreHeapsIntact()) << member.name;
        }

        SCOPED_TRACE("The object's data is gone.");
        // Has to wait until the first loop is done, since each scene there starts out with the
        // full configuration.
        m_configuration.Replace(L"");
        for (const Member& member : dual.members)
            MemberSweep(orphan.get(), dual, member, orphanedArguments, witness).Run();
        EXPECT_TRUE(AreHeapsIntact());
    }

    // The order of these members matters: `m_browseFile` is a path within `m_configuration`, and
    // the constructor's body uses both.
    const std::vector<DualInterface> m_interfaces = ReadAllInterfaces();
    const PrivateConfiguration m_configuration{kConfiguration};
    const String m_browseFile = m_configuration.Path(L"workshop.browse");

private:
    // Read before the constructor's body changes the current folder, so that the destructor can go
    // back to it.
    const std::filesystem::path m_previousFolder = std::filesystem::current_path();
    const MessageBoxesAnsweredByTheTest m_dismissing;
    // A member that opens a modal dialog does not return until it is closed. The dialog's own
    // message loop lets this timer run, which then closes it.
    const IdleTimer m_user{[] { EnumThreadWindows(GetCurrentThreadId(), &Dismiss, 0); }};
};

// CTest runs the suites side by side.
using BadBrowserArguments = BadArguments;
using BadSelectionArguments = BadArguments;
using BadManagerArguments = BadArguments;
using BadModelArguments = BadArguments;
using SweptObjects = BadArguments;

// The suite takes its name from the alias, so one fixture and one body serve four suites, each
// with its own table.
TEST_P(BadBrowserArguments, GiveAResultOrAnError)
{
    SweepAllMembers();
}

TEST_P(BadSelectionArguments, GiveAResultOrAnError)
{
    SweepAllMembers();
}

TEST_P(BadManagerArguments, GiveAResultOrAnError)
{
    SweepAllMembers();
}

TEST_P(BadModelArguments, GiveAResultOrAnError)
{
    SweepAllMembers();
}

const testing::PrintToStringParamName kByName;
INSTANTIATE_TEST_SUITE_P(For, BadBrowserArguments, testing::ValuesIn(kBrowserSubjects), kByName);
INSTANTIATE_TEST_SUITE_P(For, BadSelectionArguments, testing::ValuesIn(kSelectionSubjects), kByName);
INSTANTIATE_TEST_SUITE_P(For, BadManagerArguments, testing::ValuesIn(kManagerSubjects), kByName);
INSTANTIATE_TEST_SUITE_P(For, BadModelArguments, testing::ValuesIn(kModelSubjects), kByName);

// Has no parameter although its fixture can take one, so it must not call `GetParam` and passes
// each subject to `Reach` itself.
TEST_F(SweptObjects, HaveEveryInterfaceOfTheTypeLibrary)
{
    const std::span<const Subject> tables[] = {kBrowserSubjects, kSelectionSubjects, kManagerSubjects, kModelSubjects};
    std::vector<DualInterface> missing = m_interfaces;
    // With nothing read from the libraries, the loops below would find nothing missing and the
    // test would pass without having checked anything.
    ASSERT_FALSE(missing.empty());
    for (const Subject& subject : std::views::join(tables))
    {
        Scene scene(m_browseFile);
        const ComPtr<IUnknown> object = Reach(subject, scene);
        const DualInterface& swept = WidestInterfaceOf(*object);
        // A subject covers its widest interface and those that this one derives from. If C derives
        // from B, one object with C strikes both off, and B needs no subject of its own.
        std::erase_if(missing,
                      [&](const DualInterface& dual) { return std::ranges::count(swept.lineage, dual.iid) > 0; });
    }
    for (const DualInterface& dual : missing)
        ADD_FAILURE() << "Add an object with " << dual.name << " to the tables of this file.";
}

} // namespace
