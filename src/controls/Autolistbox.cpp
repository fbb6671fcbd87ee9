#include "controls/Autolistbox.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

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
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    Autolistbox *m_list;
};
} // namespace

Autolistbox::Autolistbox(QWidget *parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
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

void Autolistbox::leaveEvent(QEvent *event)
{
    QTableWidget::leaveEvent(event);
    setHoverRow(-1);
}
