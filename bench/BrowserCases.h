#pragma once

// One run of each case. It takes a new control, prepares it, times one action of the user or the host, and then checks
// that the action has had its whole effect. The results are milliseconds.

#include "StockControls.h"

class LargeStore;

double OpenFirstPage(const LargeStore& store);
/// The `click`th click on "Continue...", counted from 1.
double ContinuePage(const LargeStore& store, int click);

// In the rest, paging is off.
double ExpandAll(const LargeStore& store);
double PageDown(const LargeStore& store);
double MarkAll(const LargeStore& store);
/// This is also what fills the attribute list.
double SelectAll(const LargeStore& store);
double SortListBySpeed(const LargeStore& store);
double EnumerateSelection(const LargeStore& store);
double SearchForAll(const LargeStore& store);
// These two start with everything expanded, selected and marked.
double RefreshAll(const LargeStore& store);
double OpenAnotherStore(const LargeStore& store);

/// KiB for each instance that both trees show.
double MemoryForEachInstance(const LargeStore& store);

/// What the attribute list shows after `SelectAll`.
ListTexts ReadListTexts(const LargeStore& store);
/// Whole numbers that order the rows as the speed column does.
std::vector<int> SpeedKeys(const ListTexts& texts);
