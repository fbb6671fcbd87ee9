#pragma once
// A list box in which the user chooses one cell instead of a row: the
// letter strip beside the student lists. The chosen cell is painted in the
// highlight colour; the row selection never shows.

#include <QTableWidget>

class QPainter;

class SelectCellLB : public QTableWidget {
    Q_OBJECT
public:
    explicit SelectCellLB(QWidget *parent = nullptr);

    qint64 SelectedColumn = -1;
    qint64 SelectedRow = -1;

    // Resets the chosen cell (when the strip opens) and raises Open.
    void open();
    // Records the chosen cell and repaints the old and the new one.
    void chooseCell(int row, int column);
    // Fills row 0 with A to M and row 1 with N to Z.
    void fillLetters();

Q_SIGNALS:
    void Open();
    void CellClick(int row, int column);
    // After the cell's background is painted, before its text.
    void CellBackgroundPaint(QPainter *g, int row, int column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_opened = false;
};
