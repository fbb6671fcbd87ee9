#pragma once
// The program's small main frame: always carries the menu bar (Linux has no
// global menu bar). Closing it ends the program in order.

#include <QMainWindow>

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
