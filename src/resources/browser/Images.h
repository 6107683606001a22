#pragma once

// The pictures of the browser's two image strips.

#include "base/Win32.h"

constexpr SIZE kBrowserImageSize = {16, 16};
constexpr COLORREF kBrowserImageMask = RGB(255, 255, 255);

/// The images of `IDB_BROWSER_NODES`. Browse configurations name them by number, and may pick any for their elements.
enum NodeImage : int
{
    eImageContinue = 0,
    eImageInt32 = 1,
    eImageInt64 = 2,
    eImageReal32 = 3,
    eImageReal64 = 4,
    eImageString = 5,
    eImageByte = 6,
    eImageTime = 7,
    eImageFile = 8,
    eImageBlob = 9,
    eImageInstance = 10,
    eImageInstances = 11,
    eImageReference = 12,
    eImageUnknownType = 13,
    eImageEntity = 14,
    eImageInt16 = 15,
    eImageGlobe = 16,
    eImageFlask = 17,
    eImageChecklist = 18,
    eImageGauge = 19,
    eImageTable = 20,
    eImageCurves = 21,
    eImageCurve = 22,
    eImageBars = 23,
    eImageRuler = 24,
    eImageBox = 25,
    eImageGear = 26,
    eImageSliders = 27,
    eImagePerson = 28,
    eImagePeople = 29,
    eImageFlag = 30,
    eImageDataStore = 31,
};

/// The images of `IDB_BROWSER_STATES`, counted from 0. List views count state images from 1: see `ListStateImage`.
enum StateImage : int
{
    eStateNone = 0,
    eStateUnmarked = 1,
    eStateMarked = 2,
    eStatePartlyMarked = 3,

    // The entities of the query and attribute dialogs: the listed entity itself or a related one, each without and
    // with conditions or chosen attributes.
    eStateRelatedEntity = 5,
    eStateRelatedEntityInUse = 6,
    eStateListedEntity = 9,
    eStateListedEntityInUse = 10,
};

/// The number under which a list view shows a state image.
constexpr int ListStateImage(StateImage image) noexcept
{
    return image + 1;
}
