#pragma once
// The shared text window "Textfeld": one instance for the whole program.
// (Only what the text window Druck::Textfenster needs so far.)

#include <QWidget>

class QTextEdit;

class Preview1 : public QWidget {
    Q_OBJECT
public:
    // The one instance, created on first use.
    static Preview1 *instance();

    QTextEdit *TextArea1 = nullptr;
    void setText(const QString &text);
    QString text() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Preview1();
};

namespace Druck {

// Shows the text in the shared text window under the title.
void Textfenster(const QString &title, const QString &text);

} // namespace Druck
