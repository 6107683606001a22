#pragma once

#include <widgets/GridControl.h>
#include <winkit/ImageList.h>

#include <array>

namespace sharedsource
{

class ToGridCtrlBmpTxt;

/// One resource identifier, or one index into an image list, for each state of a button.
template <class Id, Id kNone>
struct ButtonImages
{
    Id normal = kNone;
    Id pressed = kNone;
    Id focused = kNone;
};
using ButtonBitmapIds = ButtonImages<UINT, 0>;
using ButtonImageIndexes = ButtonImages<int, -1>;

/// The image of a `ToGridCtrlBmpTxt`.
class ToGridBmpButtonChild : public widgets::GridButton
{
public:
    explicit ToGridBmpButtonChild(const ToGridCtrlBmpTxt& owner) : m_owner(owner) {}

    /// With `mapColors`, white becomes the colour of button faces and cyan becomes white.
    void LoadBitmaps(ButtonBitmapIds ids, bool mapColors = false);
    /// Copies the images.
    void CopyImages(HIMAGELIST shared, ButtonImageIndexes indexes);
    /// The list stays the caller's, and the owner is asked for each cell's image.
    void SetImageList(HIMAGELIST list);

    CSize GetSize() const { return m_size; }

    RECT GetRect(const RECT& interior) const override;
    void Draw(HDC dc, const RECT& rect, widgets::GridCell cell, State state) override;

private:
    enum class Source
    {
        OwnImageList,
        Bitmaps,
        ForeignImageList,
    };

    void DrawBitmap(HDC dc, const RECT& rect, State state) const;

    const ToGridCtrlBmpTxt& m_owner;
    Source m_source = Source::OwnImageList;
    CSize m_size;
    CImageList m_images;
    /// Normal, pressed, focused.
    std::array<UniqueBitmap, 3> m_bitmaps;
};

} // namespace sharedsource
