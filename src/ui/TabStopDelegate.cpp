/*
 * Draws a list line whose text holds tab-separated parts as columns. paint lets the style draw
 * background, selection and icon with the text removed, then draws each part itself, cut to its
 * own cell and shortened with an ellipsis when too wide. StopPixels turns the tab stops into
 * pixels from the font's average character width, counted from where a line without an icon begins
 * its text.
 */
#include "ui/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

namespace v3 {

CTabStopDelegate::CTabStopDelegate(std::vector<int> tabStops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(std::move(tabStops)) {}

int CTabStopDelegate::StopPixels(const QFont& font, size_t i) const {
    if (i >= stops_.size()) return -1;
    // Stops are in quarters of the average character width: stop 40 with a width of 7 px gives 40
    // x 7 / 4 = 70 px. Past the last stop the answer is -1.
    return stops_[i] * QFontMetrics(font).averageCharWidth() / 4;
}

void CTabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QString text = opt.text;
    // The text is cleared so the style draws everything but it.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // The tab stops count from where the text of a line without an icon
    // begins: a marker icon in front of the first column must not push the
    // further columns out of the list.
    QStyleOptionViewItem ohneIcon = opt;
    ohneIcon.features &= ~QStyleOptionViewItem::HasDecoration;
    ohneIcon.icon = QIcon();
    const int basis = style->subElementRect(QStyle::SE_ItemViewItemText, &ohneIcon, opt.widget).left();
    painter->save();
    painter->setFont(opt.font);
    bool selected = opt.state & QStyle::State_Selected;
    // The pen follows the selection so the text stays readable on the highlight.
    painter->setPen(opt.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
    const QStringList columns = text.split('\t');
    for (int c = 0; c < columns.size(); ++c) {
        // The first column starts where the style puts the text, after any icon; every later one
        // starts at the base plus the stop before it.
        int left = c == 0 ? textRect.left() : basis + StopPixels(opt.font, size_t(c - 1));
        // A part without a stop of its own, past the last stop, is not drawn.
        if (c > 0 && StopPixels(opt.font, size_t(c - 1)) < 0) break;
        int right = textRect.right();
        int next = StopPixels(opt.font, size_t(c));
        // A column ends 4 px before the next stop, leaving a gap; the last column, or one with no
        // further stop, runs to the right edge.
        if (c + 1 < columns.size() && next >= 0) right = basis + next - 4;
        // The width is at least 0, even when a stop lies left of where the first column starts.
        QRect cell(left, textRect.top(), std::max(0, right - left), textRect.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(opt.font).elidedText(columns[c], Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

}  // namespace v3
