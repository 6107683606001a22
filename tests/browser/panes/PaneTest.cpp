/*
 * Builds the panes around the test's owner and implements the calls by which they ask it for data
 * or tell it of events. Answers come from the TestNode behind the pointer; events end in Note,
 * which adds a line to the log and then runs onCall. Since that handler may destroy the panes,
 * SetNodeMark finishes its work on them before it calls Note.
 */
#include "PaneTest.h"

#include "module/transfer/MenuPoints.h"
#include "resources/browser/Ids.h"
#include "resources/browser/Images.h"

PaneTest::PaneTest()
    : images(CImageList::FromBitmapResource(IDB_BROWSER_NODES, kBrowserImageSize, kBrowserImageMask)),
      stateImages(CImageList::FromBitmapResource(IDB_BROWSER_STATES, kBrowserImageSize, kBrowserImageMask))
{
    config->SetDataBase(&dataBase);
    config->SetEnableContextMenu(true);
    config->SetEnableMultipleSelection(true);
    config->SetAttributeListTitle(L"Measurements");

    const CRect client = window.GetClientRect();
    lists->CreateStatic(window.Handle(), 1, 2);
    lists->SetColumnInfo(0, 400);
    EXPECT_TRUE(lists->CreatePanes(client.Size()));
    // The trees sit in the left pane of lists, whose window must therefore exist first.
    trees->CreateStatic(lists->Handle(), 2, 1, CSplitterWnd::IdFromRowCol(0, 0));
    trees->SetView(this);
    EXPECT_TRUE(trees->CreatePanes(client.Size()));

    lists->SetImageLists(images.Handle(), stateImages.Handle());
    trees->SetImageLists(images.Handle(), stateImages.Handle());
    trees->SetMultipleSelection(true);
    lists->MoveWindow(client);
}

PaneTest::~PaneTest()
{
    // Done here because m_nodes is declared after the controllers and would be destroyed before
    // them, while they may still ask about nodes.
    DestroyPanes();
}

// May run twice, from a test and again from the destructor: resetting an empty pointer does
// nothing.
void PaneTest::DestroyPanes()
{
    for (TestNode& node : m_nodes)
        node.record.reset();
    lists.reset();
    trees.reset();
}

TestNode& PaneTest::AddNode(std::wstring name, TestNode* parent)
{
    const bool isContinue = name == L"Continue...";
    // A deque does not move its elements when it grows at the end, so the address that serves as
    // the node stays valid.
    TestNode& node = m_nodes.emplace_back();
    node.info = {.node = node.Node(),
                 .parentNode = parent ? parent->Node() : nullptr,
                 .name = std::move(name),
                 .selectable = !isContinue,
                 .isContinue = isContinue,
                 .hasCheckBox = !isContinue,
                 .image = isContinue ? eImageContinue : eImageInstance};
    if (parent)
    {
        parent->children.push_back(&node);
        parent->info.hasChildren = true;
    }
    return node;
}

int PaneTest::Note(std::wstring call, const CBrowseNode* node, const std::wstring& rest)
{
    if (node)
        call += L" " + TestNode::Of(node).info.name;
    // Logged before the handler runs, so the call is on record even if the handler destroys the
    // panes.
    m_calls.push_back(call += rest);
    if (onCall)
        onCall(call);
    return 0;
}

Texts PaneTest::TakeCalls(std::wstring_view start)
{
    // Empties the whole log: calls that do not match are lost too.
    Texts calls = TakeCalls();
    std::erase_if(calls, [&](const std::wstring& call) { return !call.starts_with(start); });
    return calls;
}

ToInstDa* PaneTest::InstanceOf(const CBrowseNode* node) const
{
    return reinterpret_cast<ToInstDa*>(&TestNode::Of(node));
}

bool PaneTest::IsMarked(const CBrowseNode* node) const
{
    return TestNode::Of(node).info.markState == MarkState::Marked;
}

IPaneOwner::Children PaneTest::GetChildren(CBrowseNode* node)
{
    Children children;
    for (const TestNode* child : TestNode::Of(node).children)
        children.items.push_back(child->info);
    Note(L"load", node);
    return children;
}

void PaneTest::SetSelection(const std::vector<CBrowseNode*>& nodes)
{
    std::wstring call = L"select";
    for (const CBrowseNode* node : nodes)
        call += L" " + TestNode::Of(node).info.name;
    Note(call);
}

void PaneTest::SetNodeMark(CBrowseNode* node, MarkState state)
{
    TestNode::Of(node).info.markState = state;
    // The record is null for a node that was put only into a list, and is passed on as it is.
    trees->SetMarkState(TestNode::Of(node).record.get(), state);
    lists->SetMarkState(node, state);
    Note(state == MarkState::Marked ? L"mark on" : L"mark off", node);
}

std::vector<String> PaneTest::GetValueTexts(std::span<ToInstDa* const> instances, const String& attribute)
{
    std::vector<String> texts;
    // Gives one text per instance in the same position; a null instance and an unknown attribute
    // both yield an empty text.
    for (const ToInstDa* instance : instances)
        texts.emplace_back(instance ? TestNode::Of(instance).values[attribute.c_str()].c_str() : L"");
    return texts;
}

int PaneTest::FollowReference(const String& attribute, std::span<ToInstDa*> instances)
{
    // Replaces each instance in place by the one it refers to. Without such a reference the map
    // yields null, which stays null in further steps.
    for (ToInstDa*& instance : instances)
    {
        if (instance)
            instance = reinterpret_cast<ToInstDa*>(TestNode::Of(instance).references[attribute.c_str()]);
    }
    return 0;
}

bool PaneTest::ChooseAttributes(const String& title, CAttributeSelection& selection, CIBrowseXList&)
{
    Note(title.c_str());
    // Throws std::bad_function_call if the test has not set onChooseAttributes.
    return onChooseAttributes(selection);
}

void PaneTest::NotifyKey(CBrowseNode* node, UINT key, DWORD, Pane pane)
{
    Note(L"key", node, Number(key) + In(pane));
}

void PaneTest::NotifyDoubleClick(CBrowseNode* node, bool& openBranch)
{
    openBranch = agrees;
    Note(L"double", node);
}

void PaneTest::NotifyContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& show, Pane pane)
{
    points->Add(L"Host's own", 77);
    show = agrees;
    Note(L"menu", node, In(pane));
}

void PaneTest::NotifyMenuPoint(CBrowseNode* node, IMenuPointImpl* point, Pane pane)
{
    Note(L"point", node, Number(point->GetID()) + In(pane));
}

void PaneTest::NotifyDragOver(IDataObject*, CBrowseNode* node, DWORD, DWORD& effect, Pane pane)
{
    // Otherwise the effect stays as the pane passed it in.
    if (agrees)
        effect = DROPEFFECT_COPY;
    Note(L"over", node, In(pane));
}

void PaneTest::NotifyDrop(IDataObject*, CBrowseNode* node, DWORD, DWORD&, Pane pane)
{
    Note(L"drop", node, In(pane));
}
