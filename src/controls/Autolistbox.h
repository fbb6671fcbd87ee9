#pragma once
// The list box of the record lists: rows in alternating colours, the row
// under the pointer highlighted while the pointer moves over the list, and
// a press on a column header sorts the rows by that column. Filling,
// selection and the rest are the plain table's.

#include <QStyledItemDelegate>
#include <QTableWidget>

class Autolistbox : public QTableWidget {
    Q_OBJECT
public:
    explicit Autolistbox(QWidget *parent = nullptr);

    static constexpr QRgb EvenRow = 0xE5FCFF;    // (229, 252, 255)
    static constexpr QRgb OddRow = 0xFFFFFF;
    static constexpr QRgb HoverRow = 0x96C8FF;   // (150, 200, 255)

    // The row under the pointer (-1 when none).
    int hoverRow() const { return m_hoverRow; }
    // The background an unselected row shows.
    QRgb rowColor(int row) const;
    // The rows that a pointer over `row` repaints (the row and two on each side).
    QList<int> rowsToRepaint(int row) const;

    // Sorts by the column as a press on its header does.
    void HeaderPressed(int column);

    // Cells of plain text are drawn from texts shaped once (the style's
    // pixels); false sends every cell to the style, as the tests compare.
    static inline bool kurzeZellen = true;

Q_SIGNALS:
    void Open();

protected:
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The rows move under a resting pointer: the highlight goes with the pointer.
    void scrollContentsBy(int dx, int dy) override;

private:
    void setHoverRow(int row);
    int m_hoverRow = -1;
    int m_sortColumn = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    bool m_opened = false;
};
