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

// Fits `page` to its texts: every combo box whose widest item does not fit
// beside its drop-down arrow, every line edit narrower than its value, and
// every one-line caption, button or check box narrower than its text widens
// (the minimum grows to fit, the maximum with it); every list grows to show
// all its rows; and a group or page too narrow for its widened contents
// widens with them. What fits keeps the form's sizes, and nothing becomes
// narrower, so a wider box cannot squeeze its neighbours' captions either.
// Widths depend on the style sheet's borders: call it from the page's
// showEvent (and again when a caption changes on a page being shown).
void fitToTexts(QWidget *page);

} // namespace WholeTexts
