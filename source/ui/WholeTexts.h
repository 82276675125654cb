#pragma once

class QHeaderView;
class QWidget;

// Names the program puts into tables and lists at run time (head names from
// the printer, translated items) are shown whole, in whatever font and style
// they are drawn with; the widths the forms give are kept as minimums.
namespace WholeTexts {

// Sections at least `minimumWidth` pixels wide that widen to show their whole
// title (and cell texts).
void fitSectionsToTitles(QHeaderView *header, int minimumWidth);

// Widens every combo box of `page` whose widest item does not fit beside its
// drop-down arrow, and every one-line caption narrower than its text: the
// minimum grows to fit, and the maximum with it. Nothing becomes narrower, so
// a wider combo box cannot squeeze its neighbours' captions either. Widths
// depend on the style sheet's borders: call it once the page is polished,
// from its showEvent.
void fitToTexts(QWidget *page);

} // namespace WholeTexts
