#include "browser/control/LargeBrowser.h"

#include <numeric>
#include <random>

namespace
{

constexpr wchar_t kRunEntity[] = L"entity Run { id: int64  name: string  speed: double  started: time  rig: string }";

constexpr char kRunsBrowseFile[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 {
    name = Run  browsetype = Entity  browseoptions = [SHOW_META_INFO, LIST_TYPE]
    browseicon = 19  browseoverlay = 19  browsemetaicon = 14
}
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Run }
treeconfiguration@1 { rootname = Archive }
attriblistconfiguration@1 {
    listtype = Run  attribentityname = Runs
    attriblistoptions = TAKE_ALL_ATTRIBUTES  attributestolist = [speed, started, rig]
}
end
)";

constexpr int kEntityRow = 1;
constexpr int kEntityLevel = 1;

std::vector<int> ShuffledNumbers(int count, std::mt19937& random)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    std::ranges::shuffle(numbers, random);
    return numbers;
}

/// Some differ from the others in case only up to their number, so that a sort must ignore it.
std::wstring RunName(int number)
{
    constexpr const wchar_t* kKinds[] = {L"Brake test ", L"brake test ", L"Cold start ", L"Endurance run "};
    return kKinds[number % std::size(kKinds)] + std::to_wstring(number);
}

void Set(ToInstDa& instance, const wchar_t* attribute, DataCache::ValuesDa value)
{
    if (instance.SetVal(attribute, value) != DataCache::eOkDa)
        throw std::runtime_error("a run cannot be given its values");
}

} // namespace

LargeStore::LargeStore(int count)
{
    constexpr int kRigs = 12;
    constexpr std::int64_t kSecondsBetweenRuns = 61;
    const std::int64_t firstStart = TimeStamp(2020, 1, 1, 0, 0, 0, 0, 0, 0).GetSeconds();

    std::mt19937 random;
    const std::vector<int> numbers = ShuffledNumbers(count, random);
    const std::vector<int> speeds = ShuffledNumbers(count, random);

    const ComPtr<ToStructureDa> cache = MakeCache(kRunEntity);
    ToEntityDa& runs = *cache->GetEntityByName(L"Run");
    for (int index = 0; index < count; ++index)
    {
        ToInstDa& run = *runs.CreateInstance();
        Set(run, L"name", String(m_names.emplace_back(RunName(numbers[index]))));
        Set(run, L"speed", speeds[index] / 4.0);
        Set(run, L"started", TimeStamp(firstStart + index * kSecondsBetweenRuns, 0.0));
        Set(run, L"rig", String(L"Rig " + std::to_wstring(index % kRigs)));
    }
    m_store = MakeStore(cache);
}

std::vector<std::wstring> LargeStore::SortedNames(int count) const
{
    std::vector<std::wstring> names(m_names.begin(), m_names.begin() + count);
    std::ranges::sort(names, [](const std::wstring& name, const std::wstring& other) {
        return _wcsicmp(name.c_str(), other.c_str()) < 0;
    });
    return names;
}

LargeBrowser::LargeBrowser(int pageSize) : HostedBrowser(NewControl(kBrowserProgId)), m_runsFile(kRunsBrowseFile)
{
    BrowseTree()->put_MaxDataActive(pageSize != kAllAtOnce);
    if (pageSize != kAllAtOnce)
        BrowseTree()->put_MaxData(pageSize);

    host.Events().Disconnect();
    m_connection.Connect(host.Control().get(), [this](DISPID event, const DispatchArguments&) {
        events.selectionChanged += event == BrowserEvent::SelectionChanged;
        events.markingChanged += event == BrowserEvent::MarkingChanged;
    });
    MoveMouse(LabelOf(kRoot));
}

void LargeBrowser::OpenRoot(const LargeStore& large)
{
    if (Control()->OpenStore(large.Object(), Bstr(m_runsFile.Path()).get()) != S_OK)
        throw std::runtime_error("the generated store cannot be opened");
    for (const Pane tree : kTrees)
        ClickAtOnce(ButtonOf(kRoot, 0, tree));
}

void LargeBrowser::ExpandRuns()
{
    for (const Pane tree : kTrees)
        ClickAtOnce(ButtonOf(kEntityRow, kEntityLevel, tree));
}

void LargeBrowser::ToggleAllMarks()
{
    ClickAtOnce(CheckBoxOf(kEntityRow - ScrollState().nPos, kEntityLevel));
}

void LargeBrowser::GoToFirstRun(Pane tree)
{
    SetFocus(WindowOf(tree));
    PressKey(VK_HOME);
    for (int row = 0; row < kRowsAboveRuns; ++row)
        PressKey(VK_DOWN);
}

CPoint LargeBrowser::ScrolledLabelOf(int row) const
{
    return LabelOf(row - ScrollState().nPos);
}

SCROLLINFO LargeBrowser::ScrollState(Pane tree) const
{
    SCROLLINFO state{.cbSize = sizeof state, .fMask = SIF_ALL};
    GetScrollInfo(WindowOf(tree), SB_VERT, &state);
    return state;
}

std::vector<std::wstring> LargeBrowser::ListColumn(int column) const
{
    const SeenList list = List();
    std::vector<std::wstring> texts(list.Count());
    for (int row = 0; row < std::ssize(texts); ++row)
        texts[row] = list.Text(row, column);
    return texts;
}

std::vector<std::wstring> LargeBrowser::ReadTree(Pane tree)
{
    GoToFirstRun(tree);
    PressKey(VK_END, {VK_SHIFT});
    return ListColumn(0);
}

void ClickAtOnce(CPoint screen)
{
    QueueClick(screen);
    PumpMessages();
}
