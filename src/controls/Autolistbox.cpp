#include "controls/Autolistbox.h"
#include "controls/Textvorrat.h"

#include <QApplication>

#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(Autolistbox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!(option.state & QStyle::State_Selected)) {
            QRect r = option.rect;
            r.setWidth(qMax(0, r.width() - 3));
            p->fillRect(r, QColor(m_list->rowColor(index.row())));
            if (index.row() == m_list->hoverRow())
                p->fillRect(option.rect, QColor(Autolistbox::HoverRow));
        }
        if (Autolistbox::kurzeZellen && kurz(p, option, index))
            return;
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    // A cell of one line of plain text that fits: drawn as the style draws an
    // item (its panel, the text
    // placed as QCommonStyle places it), the text from shapes kept for reuse.
    // The style measures and shapes a cell's text several times per paint.
    bool kurz(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // Kept shapes are made for the screen.
        if (!p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster)
            return false;
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QWidget *w = o.widget;
        QStyle *stil = w ? w->style() : QApplication::style();
        // Word wrap (the table's default) does not change a text that fits.
        const auto ohne = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        if ((o.features & ohne) || (o.state & QStyle::State_Editing)
            || o.direction != Qt::LeftToRight || !Textvorrat::schlicht(o.text)
            || (o.displayAlignment & Qt::AlignVertical_Mask) != Qt::AlignVCenter
            || (o.displayAlignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) != Qt::AlignLeft)
            return false;
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect textRect = o.rect.adjusted(rand, 0, -rand, 0);
        const Textvorrat::Geformt &g = Textvorrat::geformt(o.font, o.text);
        if (g.breite > textRect.width())
            return false;   // the style elides it
        p->save();
        p->setClipRect(o.rect);
        stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
        if (!o.text.isEmpty()) {
            QPalette::ColorGroup cg = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            if (cg == QPalette::Normal && !(o.state & QStyle::State_Active))
                cg = QPalette::Inactive;
            p->setPen(o.palette.color(cg, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            p->setFont(o.font);
            const int hoehe = int(g.zeilenhoehe);
            p->drawStaticText(QPoint(textRect.x(), textRect.y() + (textRect.height() - hoehe) / 2), g.text);
        }
        if (o.state & QStyle::State_HasFocus) {
            // The current cell of the focused list, as QCommonStyle marks it.
            QStyleOptionFocusRect f;
            f.QStyleOption::operator=(o);
            f.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, w);
            f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup cg = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            f.backgroundColor = o.palette.color(cg, o.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            stil->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
        }
        p->restore();
        return true;
    }

    Autolistbox *m_list;
};

// The column header. Qt repaints a header at every change of selection in
// the list; a section shows only whether its column meets the selection and
// whether all of it is selected, which in a list of whole-row choice stays
// as it was when another row is chosen. The header is repainted only when
// that changes.
class Kopfzeile : public QHeaderView {
public:
    explicit Kopfzeile(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        // As the table's own header.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override
    {
        const QList<int> jetzt = markierung();
        if (jetzt == m_markierung && !m_markierung.isEmpty())
            return;
        m_markierung = jetzt;
        QHeaderView::selectionChanged(selected, deselected);
    }

private:
    // Per section: 1 where its column meets the selection, 2 where the whole
    // column is selected.
    QList<int> markierung() const
    {
        QList<int> m;
        const QItemSelectionModel *auswahl = selectionModel();
        if (!auswahl || !model())
            return m;
        const QModelIndex wurzel = rootIndex();
        const int n = count();
        m.reserve(n);
        for (int c = 0; c < n; ++c)
            m.append((auswahl->columnIntersectsSelection(c, wurzel) ? 1 : 0)
                     | (auswahl->isColumnSelected(c, wurzel) ? 2 : 0));
        return m;
    }

    QList<int> m_markierung;
};
} // namespace

Autolistbox::Autolistbox(QWidget *parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setHorizontalHeader(new Kopfzeile(this));
    setItemDelegate(new RowDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Autolistbox::HeaderPressed);
}

QRgb Autolistbox::rowColor(int row) const
{
    return (row % 2 == 0) ? EvenRow : OddRow;
}

QList<int> Autolistbox::rowsToRepaint(int row) const
{
    QList<int> rows;
    if (row < 0 || row >= rowCount())
        return rows;
    for (int r = row - 2; r <= row + 2; ++r) {
        if (r >= 0 && r < rowCount())
            rows.append(r);
    }
    return rows;
}

void Autolistbox::HeaderPressed(int column)
{
    // The order follows the table's own rule: a second press on the same
    // column turns it round.
    if (column == m_sortColumn)
        m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_order = Qt::AscendingOrder;
    m_sortColumn = column;
    sortItems(column, m_order);
}

void Autolistbox::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        Q_EMIT Open();
    }
}

void Autolistbox::setHoverRow(int row)
{
    const int old = m_hoverRow;
    m_hoverRow = row;
    if (row < 0) {
        viewport()->update();
        return;
    }
    const QList<int> rows = rowsToRepaint(row);
    if (rows.isEmpty()) {
        viewport()->update();
        return;
    }
    for (int r : rows)
        viewport()->update(QRect(0, rowViewportPosition(r), viewport()->width(), rowHeight(r)));
    if (old >= 0 && qAbs(old - row) > 2)
        viewport()->update(QRect(0, rowViewportPosition(old), viewport()->width(), rowHeight(old)));
}

void Autolistbox::mouseMoveEvent(QMouseEvent *event)
{
    QTableWidget::mouseMoveEvent(event);
    setHoverRow(rowAt(event->position().toPoint().y()));
}

void Autolistbox::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    if (m_hoverRow < 0 || dy == 0)
        return;
    const QPoint zeiger = viewport()->mapFromGlobal(QCursor::pos());
    setHoverRow(viewport()->rect().contains(zeiger) ? rowAt(zeiger.y()) : -1);
}

void Autolistbox::leaveEvent(QEvent *event)
{
    QTableWidget::leaveEvent(event);
    setHoverRow(-1);
}
