#pragma once
// The program's own check box: a square box (ticked or empty) or, in radio
// mode, a round button (filled or empty) with a caption to its right. A
// click (press anywhere on it, release anywhere) flips the state and raises
// ValueChanged; the Value setter and Change never raise it. The control
// knows no group: a window forms radio groups in its ValueChanged handler.

#include <QColor>
#include <QWidget>

class class_iOS_Button : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString xcaption MEMBER xcaption)
    Q_PROPERTY(bool xradio MEMBER xradio)
    Q_PROPERTY(bool Radiovalue MEMBER Radiovalue)
    Q_PROPERTY(int xtext MEMBER xtext)
public:
    explicit class_iOS_Button(QWidget *parent = nullptr);

    bool xValue = false;
    QString xcaption;
    bool xradio = false;
    bool Radiovalue = false;
    int xtext = 0;
    QRgb xcolor = 0x000000;
    QRgb colorstart = 0x000000;

    void Initialize(int textSize, const QString &caption, bool radio, QRgb colourOff, QRgb colourOn);
    bool Value() const { return xValue; }
    // Stores and repaints when the value differs; never raises ValueChanged.
    void setValue(bool value);
    // Stores the value and marks the control for repainting.
    void Change(bool value);

    // Left edge of the caption: 22, or 24 for text size 12 and more unless radio.
    int captionX() const { return (xtext < 12 || xradio) ? 22 : 24; }
    // Name of the picture that the current state shows.
    QString pictureName() const;

Q_SIGNALS:
    void ValueChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
