#pragma once
// A help icon: a small canvas that shows the red information sign and, on a
// mouse press, a fixed help text through the user-interaction seam. The
// press is not consumed.

#include <QObject>
#include <QString>

class QLabel;

class Hilfesymbol : public QObject {
public:
    Hilfesymbol(QLabel *icon, QString text);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_text;
};
