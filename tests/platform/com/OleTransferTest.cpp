/*
 * Tests the data source and the drop source by passing short texts through them: straight from the
 * object, over the clipboard and by a drag with the mouse. Small helpers describe a format, put a
 * text in global memory and read it back, so the tests compare plain strings. For the drag, one
 * window both starts the operation and receives the drop, and a target object collects what
 * arrives.
 */
#include "base/Guard.h"
#include "support/Input.h"
#include "support/TestWindow.h"

#include <winkit/OleDataSource.h>
#include <winkit/OleDropSource.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Describes the whole content, index -1, for no particular device. The medium is a set of flags,
// so a request names the kinds of storage it accepts.
FORMATETC Format(CLIPFORMAT format, DWORD medium = TYMED_HGLOBAL)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, medium};
}

// Fixed memory has its address as its handle, so the text can be copied in without a lock. The
// terminating zero is counted and copied too, because ReadText relies on it to find the end:
// "tiny" takes 5 bytes.
StgMedium TextMedium(const char* text)
{
    StgMedium medium(STGMEDIUM{.tymed = TYMED_HGLOBAL, .hGlobal = GlobalAlloc(GMEM_FIXED, std::strlen(text) + 1)});
    std::strcpy(static_cast<char*>(medium.hGlobal), text);
    return medium;
}

// Gives "(none)" when the object refuses the format, so a refusal can be compared like a text.
std::string ReadText(IDataObject& data, CLIPFORMAT clipboardFormat = CF_TEXT)
{
    FORMATETC format = Format(clipboardFormat);
    StgMedium medium;
    if (FAILED(data.GetData(&format, medium.put())))
        return "(none)";
    // The lock is a temporary that lasts until the returned string has been built, so the memory
    // stays locked while it is copied.
    return reinterpret_cast<const char*>(LockedGlobal(medium.hGlobal).bytes().data());
}

TEST(OleTransfer, ADataSourceHandsOutCopiesOfTheLatestDataOfEachFormat)
{
    const auto source = MakeObject<COleDataSource>();
    source->CacheData(Format(CF_TEXT), TextMedium("old"));
    source->CacheData(Format(CF_OEMTEXT), TextMedium("other"));
    // Takes the place of the first text and leaves the other format alone. The enumeration below
    // must still list two formats, with this one first.
    source->CacheData(Format(CF_TEXT), TextMedium("newer"));
    EXPECT_EQ(ReadText(*source), "newer");
    // Read a second time because the first read released what it was given; the source must still
    // have its own data.
    EXPECT_EQ(ReadText(*source), "newer");
    EXPECT_EQ(ReadText(*source, CF_UNICODETEXT), "(none)");

    FORMATETC asStream = Format(CF_TEXT, TYMED_ISTREAM), asText = Format(CF_TEXT);
    EXPECT_EQ(source->QueryGetData(&asStream), DV_E_FORMATETC);
    // GetDataHere writes into memory that the caller provides. This block has 5 bytes, but "newer"
    // needs 6 with its terminating zero.
    StgMedium small = TextMedium("tiny");
    EXPECT_EQ(source->GetDataHere(&asText, &small), STG_E_MEDIUMFULL);

    ComPtr<IEnumFORMATETC> formats;
    FORMATETC offered[3];
    ULONG count = 0;
    ASSERT_EQ(source->EnumFormatEtc(DATADIR_GET, formats.put()), S_OK);
    // Asks for one more than there are, so S_FALSE together with the count shows that the list has
    // ended.
    EXPECT_EQ(formats->Next(3, offered, &count), S_FALSE);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(offered[0].cfFormat, CF_TEXT);
    EXPECT_EQ(offered[1].cfFormat, CF_OEMTEXT);
}

TEST(OleTransfer, ADataSourceServesTheClipboard)
{
    const auto source = MakeObject<COleDataSource>();
    source->CacheData(Format(CF_TEXT), TextMedium("copied"));
    ASSERT_EQ(OleSetClipboard(source.get()), S_OK);
    // Has the data itself placed on the clipboard, which then lets go of the source. The paste
    // below therefore reads what the clipboard kept.
    ASSERT_EQ(OleFlushClipboard(), S_OK);

    ComPtr<IDataObject> pasted;
    ASSERT_EQ(OleGetClipboard(pasted.put()), S_OK);
    EXPECT_EQ(ReadText(*pasted), "copied");
    // Empties the clipboard, so that the text does not stay behind for other tests.
    OleSetClipboard(nullptr);
}

// Accepts whatever is dragged over it. Its methods leave the effect as it comes in, so the copy
// that the source offers stands.
class TextTarget final : public ComObject<IDropTarget>
{
public:
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragLeave() noexcept override { return S_OK; }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD*) noexcept override
    {
        // The method is noexcept, so an exception that left it would end the program. The work is
        // done inside GuardHResult, whose result goes back to the caller.
        return GuardHResult([&] { dropped += ReadText(*data); });
    }

    // Drops are appended, so one that was delivered twice would show as "draggeddragged".
    std::string dropped;
};

class DraggingWindow final : public TestWindow
{
    // Starts the drag from within the button message. DoDragDrop runs its own loop and returns
    // when the drag has ended, so the source and the data can be locals of this method.
    void OnLButtonDown(UINT, CPoint) override
    {
        const auto source = MakeObject<COleDropSource>();
        // A press that does not turn into a drag ends here, before any data is made.
        if (!source->OnBeginDrag(Handle()))
            return;
        const auto data = MakeObject<COleDataSource>();
        data->CacheData(Format(CF_TEXT), TextMedium("dragged"));
        DWORD effect = 0;
        DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY, &effect);
    }
};

TEST(OleTransfer, ADragWithTheMouseDropsItsData)
{
    const DraggingWindow window;
    const auto target = MakeObject<TextTarget>();
    // The registration holds a reference to the target until it is revoked, which must be done
    // while the window still exists.
    ASSERT_EQ(RegisterDragDrop(window.Handle(), target.get()), S_OK);
    // The window drags onto itself: from a point near its corner, where its button handler starts
    // the operation, to its centre.
    Drag(ScreenPoint(window.Handle(), {20, 20}), CenterOf(window.Handle()));
    RevokeDragDrop(window.Handle());
    EXPECT_EQ(target->dropped, "dragged");
}

// Calls the drop source directly, without a drag loop. Its first argument says whether Escape was
// pressed, its second which buttons and keys are down.
TEST(OleTransfer, ADragNeedsAButtonAndEndsWithEscapeOrTheOtherButton)
{
    const auto source = MakeObject<COleDropSource>();
    EXPECT_FALSE(source->OnBeginDrag(nullptr));
    // With the left button held the drag goes on, and Ctrl makes no difference. Escape or the
    // right button cancels it even though the left one is still down, and with no button left the
    // data is dropped.
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON | MK_CONTROL), S_OK);
    EXPECT_EQ(source->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, MK_LBUTTON | MK_RBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source->QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
}

} // namespace
