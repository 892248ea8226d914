// Shorthand for filling the tables of the printed calculation. Widths are in cm.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "appframe/core/Format.h"
#include "appframe/page/ZTableArea.h"

namespace colapp {

// A text as it is, or one of the resource chain.
struct Wording {
    Wording(appframe::TextId id) : text(appframe::LoadText(id)) {}
    Wording(std::string literal) : text(std::move(literal)) {}
    Wording(const char* literal) : text(literal) {}

    std::string text;
};

// One row or column, or several.
struct Span {
    Span(int only) : first(only), last(only) {}
    Span(int from, int to) : first(from), last(to) {}

    int first;
    int last;
};

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): a Span has no default, so each entry names its own
struct HeadEntry {
    Span rows;
    Span columns;
    Wording wording;
    appframe::CellFormat format = appframe::CellFormat::Centre;
};

// Adds `count` equal columns at the right. The columns come before the cells.
void AddColumns(appframe::ZTableArea& table, int count, const appframe::ZTableArea::Column& column);
void AddColumns(appframe::ZTableArea& table, std::initializer_list<appframe::ZTableArea::Column> columns);
// The room left and right of every cell's content.
void SetSideSpacing(appframe::ZTableArea& table, double spacing);

void WriteHead(appframe::ZTableArea& table, std::initializer_list<HeadEntry> entries);
// From the first column on.
void WriteRow(appframe::ZTableArea& table, int row, std::initializer_list<Wording> cells);
// Makes the table a list of notes across the page, a row each. An empty note takes no room.
void WriteNotes(appframe::ZTableArea& table, double pageWidth, double sideSpacing,
                const std::vector<std::string>& notes);

appframe::TextId YesOrNo(bool yes);

}  // namespace colapp
