/*
 * Defines the resource number of the grid's sort cursor.
 */
#pragma once

#define IDC_SORT_CURSOR 5501
