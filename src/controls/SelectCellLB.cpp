#include "controls/SelectCellLB.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(SelectCellLB *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus;
        if (index.row() == m_list->SelectedRow && index.column() == m_list->SelectedColumn) {
            QRect r = option.rect;
            r.setWidth(qMax(0, r.width() - 3));
            p->fillRect(r, option.palette.color(QPalette::Highlight));
        }
        p->save();
        Q_EMIT m_list->CellBackgroundPaint(p, index.row(), index.column());
        p->restore();
        QStyledItemDelegate::paint(p, opt, index);
    }

private:
    SelectCellLB *m_list;
};
} // namespace

SelectCellLB::SelectCellLB(QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        chooseCell(row, column);
        Q_EMIT CellClick(row, column);
    });
}

void SelectCellLB::open()
{
    SelectedRow = -1;
    SelectedColumn = -1;
    viewport()->update();
    Q_EMIT Open();
}

void SelectCellLB::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        open();
    }
}

void SelectCellLB::chooseCell(int row, int column)
{
    const qint64 oldRow = SelectedRow;
    const qint64 oldColumn = SelectedColumn;
    SelectedColumn = column;
    SelectedRow = row;
    if (oldRow != -1 && oldColumn != -1)
        viewport()->update(visualRect(model()->index(int(oldRow), int(oldColumn))));
    viewport()->update(visualRect(model()->index(row, column)));
}

void SelectCellLB::fillLetters()
{
    setRowCount(2);
    setColumnCount(13);
    for (int i = 0; i < 26; ++i) {
        auto *item = new QTableWidgetItem(QString(QChar(u'A' + i)));
        item->setTextAlignment(Qt::AlignCenter);
        setItem(i / 13, i % 13, item);
    }
}
