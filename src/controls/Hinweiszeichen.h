#pragma once
// An info sign: a label showing the small red info picture; a click shows its
// hint through ui() and is not taken as handled.

#include <QObject>
#include <QString>

class QLabel;

class Hinweiszeichen : public QObject {
public:
    Hinweiszeichen(QLabel *zeichen, QString text);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_text;
};
