#!/usr/bin/env python3
"""Writes controls of the student window's pages as Qt Designer widgets,
from the window coordinates of the layout tables: page 2 (grade grid,
frames, exam summary and competence block), page 1 (captions, contact and
notes fields, buttons, the import box) and page 3 (the language frame; "3s":
the language block on it; "3p": the exam block's controls beside the exam rows).

    tools/layout/schuelerlayout.py 2 > /tmp/seite2-widgets.xml

Page 2's later blocks ("2z") are appended after the page's widgets; those
that belong in a frame laid out before carry the property "rahmen" and are
moved into it when the window is built.

The output is pasted into src/students/SchuelerdatenSeiteN.ui; the .ui is
what the build uses. A control inside a frame is placed relative to it."""
import sys
from xml.sax.saxutils import escape

# Row table of the grade grid: row -> (label left, top, width, fields top,
# marker top, caption, label colour, bold)
ROWS = {
    0: (208, 76, 104, 74, 73), 1: (208, 98, 104, 96, 97), 2: (208, 120, 104, 118, 118),
    3: (208, 142, 104, 140, 141), 4: (208, 164, 104, 162, 162), 5: (208, 186, 104, 184, 183),
    6: (208, 208, 104, 206, 207), 7: (208, 230, 104, 228, 228), 8: (208, 252, 104, 250, 251),
    9: (208, 274, 104, 272, 269), 10: (208, 296, 104, 294, 293), 11: (208, 318, 104, 316, 317),
    12: (749, 74, 111, 74, 75), 13: (750, 96, 110, 96, 96), 14: (750, 118, 110, 118, 120),
    15: (750, 140, 110, 140, 141), 16: (750, 162, 110, 162, 164), 17: (750, 184, 111, 184, 182),
    18: (750, 206, 112, 206, 206), 19: (472, 186, 120, 186, 187), 20: (473, 76, 119, 76, 76),
    21: (472, 98, 120, 98, 99), 22: (472, 120, 120, 120, 121), 23: (472, 142, 120, 142, 144),
    24: (472, 164, 120, 164, 163), 25: (472, 208, 120, 208, 208), 26: (472, 230, 120, 230, 231),
}
FIELDS = {0: (322, 318), 1: (598, 594), 2: (869, 865)}  # block: first field left, marker left


def block(row):
    if row <= 11:
        return 0
    if row <= 18:
        return 2
    return 1


def geom(x, y, w, h, ox=0, oy=0):
    return ('<property name="geometry"><rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect></property>'
            % (x - ox, y - oy, w, h))


def font(size=None, bold=False, underline=False):
    inner = ''
    if size:
        inner += '<pointsize>%d</pointsize>' % size
    if bold:
        inner += '<bold>true</bold>'
    if underline:
        inner += '<underline>true</underline>'
    return '<property name="font"><font>%s</font></property>' % inner if inner else ''


def prop(name, kind, value):
    return '<property name="%s"><%s>%s</%s></property>' % (name, kind, value, kind)


def text(value, name='text'):
    return '<property name="%s"><string>%s</string></property>' % (name, escape(value))


def style(s):
    return text(s, 'styleSheet')


def colour(name, hexa):
    r, g, b = int(hexa[1:3], 16), int(hexa[3:5], 16), int(hexa[5:7], 16)
    return ('<property name="%s"><color><red>%d</red><green>%d</green><blue>%d</blue></color></property>'
            % (name, r, g, b))


def widget(cls, name, props, children=''):
    return '<widget class="%s" name="%s">%s%s</widget>\n' % (cls, name, ''.join(p for p in props if p), children)


def label(name, x, y, w, h, caption, col, size=None, bold=False, underline=False, align=None,
          wrap=False, o=(0, 0)):
    return widget('QLabel', name, [geom(x, y, w, h, *o), text(caption), font(size, bold, underline),
                                   style('color: %s;' % col),
                                   prop('alignment', 'set', align) if align else '',
                                   prop('wordWrap', 'bool', 'true') if wrap else ''])


def palette(col, bg):
    # Text and base colour in every colour group, as a style sheet would give them.
    def rolle(role, hexa):
        r, g, b = int(hexa[1:3], 16), int(hexa[3:5], 16), int(hexa[5:7], 16)
        return ('<colorrole role="%s"><brush brushstyle="SolidPattern"><color alpha="255"><red>%d</red>'
                '<green>%d</green><blue>%d</blue></color></brush></colorrole>' % (role, r, g, b))
    gruppe = rolle('Text', col) + rolle('Base', bg)
    return ('<property name="palette"><palette><active>%s</active><inactive>%s</inactive>'
            '<disabled>%s</disabled></palette></property>' % (gruppe, gruppe, gruppe))


def field(name, x, y, w, h, col='#000000', bg='#FFFFFF', size=None, bold=False, visible=True,
          readonly=False, align=None, tip=None, o=(0, 0), sheet=True, pal=False):
    # sheet=False: no style sheet, the window sets the colours through the palette.
    # pal=True: the colours through the palette, set here.
    return widget('QLineEdit', name, [geom(x, y, w, h, *o), font(size, bold),
                                      palette(col, bg) if pal else
                                      style('color: %s; background-color: %s;' % (col, bg)) if sheet else '',
                                      prop('readOnly', 'bool', 'true') if readonly else '',
                                      prop('alignment', 'set', align) if align else '',
                                      text(tip, 'toolTip') if tip else '',
                                      prop('visible', 'bool', 'false') if not visible else ''])


def rect(name, x, y, w, h, fill, border='#000000', width=0, corner=0, o=(0, 0), children=''):
    return widget('RoundRectangle', name, [geom(x, y, w, h, *o), colour('fillColor', fill),
                                           colour('borderColor', border), prop('borderWidth', 'number', width),
                                           prop('cornerWidth', 'number', corner)], children)


def button(name, x, y, w, h, caption, bold=False, o=(0, 0)):
    return widget('QPushButton', name, [geom(x, y, w, h, *o), text(caption), font(11, bold),
                                        prop('focusPolicy', 'enum', 'Qt::NoFocus')])


def menubutton(name, x, y, w, h, o=(0, 0)):
    return widget('QToolButton', name, [geom(x, y, w, h, *o), text(''),
                                        prop('popupMode', 'enum', 'QToolButton::InstantPopup'),
                                        prop('focusPolicy', 'enum', 'Qt::NoFocus')])


def seite1():
    out = []
    rot = '#FF0000'
    for i, caption, x, y, w, h, col in ((0, 'Name', 215, 58, 78, 20, rot), (1, 'Vorname', 215, 83, 78, 20, rot),
                                        (4, 'Geburtsort', 215, 133, 70, 20, '#000000'),
                                        (2, 'Geburtstag', 215, 109, 78, 20, rot),
                                        (6, 'Telefon', 215, 186, 62, 20, '#000000'),
                                        (8, 'Klasse', 649, 60, 47, 20, rot),
                                        (11, 'Aufnahme am', 649, 110, 101, 20, '#000000'),
                                        (10, 'Herkunftsschule', 649, 85, 101, 20, '#000000')):
        out.append(label('st_%d' % i, x, y, w, h, caption, col))
    out.append(label('st_13', 873, 110, 28, 27, 'Ab-\ngang', '#000000', 11, align='Qt::AlignRight|Qt::AlignVCenter',
                     wrap=True))
    out.append(label('st_17', 220, 469, 53, 20, 'Notizen:', '#000000'))
    out.append(widget('QPlainTextEdit', 'SchNotiz', [
        geom(285, 469, 726, 44), style('color: #000000; background-color: #FFFFFF;'),
        prop('verticalScrollBarPolicy', 'enum', 'Qt::ScrollBarAlwaysOn'),
        prop('horizontalScrollBarPolicy', 'enum', 'Qt::ScrollBarAlwaysOff'),
        prop('tabChangesFocus', 'bool', 'true')]))
    out.append(label('st_12', 784, 136, 140, 20, 'wiederholte Klassenstufe:', '#000000', 11))
    out.append(field('Schemail', 297, 209, 220, 22))
    out.append(label('st_7', 215, 210, 62, 20, 'e-mail', '#000000'))
    out.append(label('st_50', 215, 235, 78, 20, 'Adresse', '#000000'))
    out.append(field('PLZ', 297, 233, 276, 22, size=11))
    out.append(widget('QPushButton', 'Archiv', [geom(892, 57, 125, 20), text('Jahrgangsarchiv')]))
    out.append(widget('QPushButton', 'PushButton4', [
        geom(808, 519, 179, 20), text('Text Kurseinstufung löschen'), font(11),
        text('Löscht bei allen Schülern den Vermerk für den Druck von Mitteilungen zu  Kurseinstufungen '
             'in den Notizen.', 'toolTip')]))
    out.append(menubutton('SchJahrg', 784, 60, 89, 22))
    out.append(field('Verbleib', 807, 239, 210, 22))
    out.append(label('st_20', 745, 238, 57, 20, 'Verbleib', '#000000', align='Qt::AlignRight|Qt::AlignVCenter'))
    out.append(widget('class_iOS_Button', 'ausland', [geom(375, 157, 67, 22),
                                                      prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
    out.append(widget('QPushButton', 'PushButton8', [geom(446, 157, 71, 20), text('< löschen'), font(11)]))
    o = (213, 262)
    box = widget('Line', 'Separator1', [geom(284, 273, 6, 94, *o), prop('orientation', 'enum', 'Qt::Vertical')])
    box += widget('QLabel', 'InfoKomp1212', [geom(425, 291, 20, 20, *o)])
    box += widget('AutoButton', 'SchLoesch2', [geom(239, 298, 26, 26, *o)])
    out.append(rect('RoundRectangle1', 213, 262, 397, 116, '#FFFFBF', '#000000', 1, 16, children=box))
    out.append(field('Prognose1', 807, 212, 46, 22, tip='ESA'))
    out.append(label('TextPrognose1', 675, 213, 127, 20, 'erreichter Abschluss 9', '#000000', 11,
                     align='Qt::AlignRight|Qt::AlignVCenter'))
    return out


def seite3():
    popup = widget('QComboBox', 'PopupKurs', [geom(683, 86, 138, 20, 208, 55)])
    return [rect('Rectangle7', 208, 55, 630, 138, '#FFFFB5', children=popup)]


def sprachblock():
    """The language block of page 3 on the frame Rectangle7: appended as one
    block at the end of the page's widget list, in window coordinates, so it
    lies above the frame (which only paints the background)."""
    out = [widget('QLabel', 'InfoKomp122', [geom(220, 60, 20, 20)]),
           label('st_41', 244, 60, 141, 20, 'Fremdsprachenfolge', '#0511FF', bold=True, underline=True)]
    zeilen = ((0, 'StaticText2021', 223, 89, 238, 87, 393, 429, 'BevelButton6', 469, 79),
              (1, 'StaticText2061', 222, 114, 238, 112, 392, 428, 'BevelButton7', 468, 79),
              (2, 'StaticText2051', 222, 139, 237, 137, 392, 428, 'BevelButton8', 468, 80),
              (3, 'StaticText20511', 221, 164, 237, 162, 392, 428, 'BevelButton9', 468, 79))
    for i, nr, nx, ny, sx, sy, vx, bx, knopf, kx, kw in zeilen:
        out.append(label(nr, nx, ny, 10, 20, '%d.' % (i + 1), '#000000'))
        out.append(widget('QToolButton', 'Sprache1_%d' % i, [
            geom(sx, sy, 147, 22), font(12), prop('popupMode', 'enum', 'QToolButton::InstantPopup'),
            prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
        out.append(field('SprVon_%d' % i, vx, sy, 30, 22))
        out.append(field('SprBis_%d' % i, bx, sy, 30, 22))
        out.append(button(knopf, kx, sy, kw, 22, '< eintragen'))
    out.append(label('st_40', 392, 68, 35, 17, 'von', '#000000', align='Qt::AlignCenter'))
    out.append(label('st_27', 431, 68, 27, 17, 'bis', '#000000', align='Qt::AlignCenter'))
    out.append(label('st_42', 461, 58, 99, 26, 'Bei den ausge-\nwählten Schülern', '#0511FF', 11,
                     align='Qt::AlignCenter'))
    out.append(label('st_48', 568, 84, 132, 50, 'Bitte in der Reihenfolge des Beginns eintragen.', '#D2060B', 11,
                     bold=True, wrap=True))
    for name in ('Latinum', 'Graec'):
        out.append(widget('class_iOS_Button', name, [geom(565, 139 if name == 'Latinum' else 164, 105, 22),
                                                    prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
    out.append(label('StaticText1121', 683, 68, 141, 14, 'Sprachkurs:', '#0000FF', 11, bold=True,
                     align='Qt::AlignCenter'))
    out.append(widget('QPushButton', 'BevelButton10', [geom(683, 112, 138, 22), text('Schüler auswählen'),
                                                       prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
    return out


def seite2():
    out = []
    # Frames of the page: the delete bar and the absence block with its
    # half-year labels.
    # The grade-deletion block inside the delete bar, in the order the window
    # builds it; all but the picture button are hidden while the window opens.
    o = (203, 513)
    rechts = 'Qt::AlignRight|Qt::AlignVCenter'
    loesch = menubutton('SemLoesch', 655, 518, 50, 22, o)
    loesch += label('st_69', 612, 513, 35, 31, 'Stufe', '#000000', 12, align=rechts, o=o)
    loesch += widget('QLineEdit', 'FachLoesch', [geom(454, 518, 36, 22, *o), font(11),
                                                 style('color: #000000; background-color: #FFFFFF;'),
                                                 prop('maxLength', 'number', 3)])
    loesch += label('st_72', 249, 514, 147, 31, 'Bei ausgewählten Schülern\nNotendatensatz löschen', '#000000',
                    11, wrap=True, o=o)
    loesch += button('NoteLoesch', 726, 518, 75, 20, 'Löschen', bold=True, o=o)
    loesch += label('st_93', 402, 514, 43, 31, 'Fach \n(*=alle)', '#000000', 11, align=rechts, wrap=True, o=o)
    loesch += widget('AutoButton', 'AutoButton7', [geom(213, 521, 16, 16, *o),
                                                   prop('focusPolicy', 'enum', 'Qt::NoFocus')])
    loesch += label('st_96', 492, 513, 51, 31, 'Bereich', '#000000', 12, align=rechts, o=o)
    loesch += menubutton('BerLoesch', 550, 518, 53, 22, o)
    out.append(rect('Rectangle5', 203, 513, 614, 36, '#E8FFE4', children=loesch))
    s3 = ''
    for k, (x, y, w) in enumerate([(248, 463, 33), (248, 485, 33), (534, 461, 30), (534, 483, 30)], start=1):
        s3 += label('S%d_3' % k, x, y, w, 20, '', '#FF0000', bold=True, align='Qt::AlignCenter', o=(202, 433))
    out.append(rect('Rectangle8', 202, 433, 613, 79, '#FFFFE5', children=s3))

    # The grade grid.
    out.append(label('TextWP1', 208, 53, 110, 20, 'Unterrichtsnoten:', '#910401', 12, bold=True))
    out.append(label('TextWP', 477, 54, 110, 20, 'Wahlpflichtfächer', '#FF0000', 12, bold=True, underline=True))
    heads = {0: (322, 36, 18), 1: (603, 30, 20), 2: (869, 36, 20)}
    for b, (x0, w, h) in heads.items():
        for k in range(1, 5):
            out.append(label('S%d_%d' % (k, b), x0 + 36 * (k - 1), 54, w, h, '',
                             '#0000FF' if k <= 2 else '#800000', align='Qt::AlignCenter'))
    for row in range(27):
        lx, ly, lw, fy, my = ROWS[row]
        caption = '' if row in (14, 15, 24, 25, 26) else ' '
        col = '#2F5B11' if row == 16 else '#910401' if 20 <= row <= 24 else '#000000'
        bold = 19 <= row <= 23
        fx, mx = FIELDS[block(row)]
        out.append(label('FA_%d' % row, lx, ly, lw, 20, caption, col, bold=bold))
        out.append(rect('Recbil_%d' % row, mx, my, 4, 22, '#FFFF00' if row == 0 else '#E6E600',
                        '#FFFFFF' if row == 0 else '#000000'))
        for k in range(1, 5):
            out.append(field('N%d_%d' % (k, row), fx + 36 * (k - 1), fy, 36, 22, size=11, bold=bold, sheet=False))
    stores = {20: (1015, 331, 11, 333, 17), 21: (1015, 355, 11, 357, 22), 22: (1014, 379, 11, 381, 22),
              23: (1014, 405, 11, 407, 22), 24: (1014, 286, 11, 288, 22), 25: (1015, 308, 8, 307, 22)}
    for row, (wx, wy, ws, fy, fh) in stores.items():
        out.append(field('WP_%d' % row, wx, wy, 10, 22, size=ws, bold=True, visible=False))
        out.append(field('WPFach_%d' % row, 1001, fy, 10, fh, size=9, bold=True, visible=False))

    # The exam summary block.
    ex = ''
    for i, (pt, ft) in zip((3, 4, 5), ((257, 255), (283, 279), (305, 303))):
        ex += label('Pr_%d' % i, 786, pt, 87, 20, '', '#000000', 11, bold=True, o=(778, 233))
        ex += field('NoteUnt_%d' % i, 887, ft, 35, 22, '#D2060B', '#FFFFE8', bold=True, readonly=True,
                    align='Qt::AlignLeft|Qt::AlignVCenter', o=(778, 233))
        ex += field('NoteGes_%d' % i, 963, ft, 35, 22, '#D2060B', '#FFE5E2', bold=True, readonly=True,
                    align='Qt::AlignLeft|Qt::AlignVCenter', o=(778, 233))
    out.append(rect('Rectangle11', 778, 233, 233, 100, '#FFFFFF', '#000000', 1, children=ex))

    # Competence markers, support needs and the buttons beside the absence block.
    out.append(button('BevelButton4', 827, 487, 93, 22, ' Kursversäumn.'))
    for kset, x0, cap in (('K3', 722, None), ('K2', 635, None), ('K1', 548, None)):
        for i in range(4, 0 if kset == 'K1' else -1, -1):
            out.append(widget('QLabel', '%s_%d' % (kset, i), [geom(x0 + 14 * i, 282, 14, 14),
                                                               prop('scaledContents', 'bool', 'true')]))
    out.append(label('st_67', 722, 266, 70, 14, 'Lernmethodik', '#B30000', 10, align='Qt::AlignCenter'))
    out.append(label('st_66', 630, 266, 82, 14, 'Sozial-komm.', '#B30000', 10, align='Qt::AlignCenter'))
    out.append(label('st_49', 541, 266, 83, 14, 'Selbstkompet.', '#B30000', 10, align='Qt::AlignCenter'))
    out.append(label('st_68', 472, 267, 58, 36, 'Kompe-\ntenzen: ', '#B30000', 12, bold=True, underline=True,
                     align='Qt::AlignRight|Qt::AlignTop', wrap=True))
    out.append(button('NoteLoesch1', 960, 435, 58, 22, 'Kurse', bold=True))
    out.append(button('ZeugnBemerk', 827, 435, 125, 22, 'Zeugnisbemerkung'))
    out.append(field('FoerderFaecher1', 548, 312, 79, 22, size=11,
                     tip='Fachkürzel der Fächer in denen Förderbedarf besteht, (Trennzeichen Komma).'))
    out.append(label('st_73', 480, 311, 72, 30, 'Förderbedarf (Fachkürzel)', '#000000', 10, wrap=True))
    # Member 0 of K1 is made last of the block.
    out.append(widget('QLabel', 'K1_0', [geom(548, 282, 14, 14), prop('scaledContents', 'bool', 'true')]))
    return out


def rahmen(name):
    # Placed at page level in window coordinates; the window moves the
    # control into the frame `name` (laid out earlier) when it is built.
    return '<property name="rahmen" stdset="0"><string>%s</string></property>' % name


def schalter(name, x, y, w, h, o=(0, 0), extra=''):
    return widget('class_iOS_Button', name, [geom(x, y, w, h, *o), prop('focusPolicy', 'enum', 'Qt::NoFocus'), extra])


def kugel(name, x, y, size=16, o=(0, 0)):
    return widget('QLabel', name, [geom(x, y, size, size, *o), prop('scaledContents', 'bool', 'true')])


def seite2_zusatz():
    """The blocks added after the page's first layout: absences in
    Rectangle8, achievement grades, the exam box's headings in Rectangle11,
    the prognosis block Rectangle10 and the buttons of the companion windows.
    Appended after the widgets of seite2()."""
    out = []
    mitte = 'Qt::AlignCenter'
    # Absence block: headings, then per half-year row the five counts and
    # the two switches.
    for i, caption, x, y, w, h, col, size in (
            (63, 'Ver-\nsäum-\nnisse:', 207, 458, 38, 52, '#FF0000', 11),
            (62, 'Tage', 287, 442, 31, 15, '#000000', 11), (59, 'davon\nunent.', 319, 435, 37, 24, '#000000', 10),
            (60, 'Stundn', 356, 442, 37, 15, '#000000', 11), (61, 'davon\nunent.', 392, 435, 37, 24, '#000000', 10),
            (64, 'Versp.', 429, 442, 39, 15, '#000000', 11), (21, 'Sport\nbefr.', 463, 435, 35, 26, '#0511FF', 10),
            (23, 'Attest-\nauflage', 493, 435, 44, 27, '#D2060B', 10),
            (58, 'Tage', 567, 442, 31, 15, '#000000', 11), (81, 'davon\nunent.', 600, 435, 37, 24, '#000000', 10),
            (53, 'Stundn', 636, 442, 37, 15, '#000000', 11), (82, 'davon\nunent.', 672, 435, 37, 24, '#000000', 10),
            (65, 'Versp.', 709, 442, 39, 15, '#000000', 11), (22, 'Sport\nbefr.', 742, 435, 35, 26, '#0511FF', 10),
            (24, 'Attest-\nauflage', 771, 435, 44, 27, '#D2060B', 10)):
        l = label('st_%d' % i, x, y, w, h, caption, col, size, bold=(i == 63),
                  align=None if i == 63 else mitte, wrap='\n' in caption)
        out.append(l.replace('</widget>', rahmen('Rectangle8') + '</widget>', 1))
    felder = (('SuTage', (285, 566), '#FFF1B3'), ('SuTageu', (321, 602), '#FFFFFF'), ('SuF', (358, 638), '#FFF1B3'),
              ('SuU', (394, 673), '#FFFFFF'), ('SuV', (430, 710), '#FFFFB5'))
    for zeile in range(4):
        top = 460 if zeile % 2 == 0 else 483
        seite = zeile // 2
        for name, lefts, bg in felder:
            # Repainted at every change of student: colours through the palette,
            # which the style draws without a style sheet's detour.
            out.append(field('%s_%d' % (name, zeile), lefts[seite], top, 32, 22, bg=bg, pal=True)
                       .replace('</widget>', rahmen('Rectangle8') + '</widget>', 1))
        for name, lefts in (('Attest', (469, 748)), ('AAufl', (502, 781))):
            out.append(schalter('%s_%d' % (name, zeile), lefts[seite], top, 21, 22, extra=rahmen('Rectangle8')))

    # Achievement grades of the last school years.
    out.append(label('PoPText', 480, 263, 156, 20, 'Praxisorientierte Prüfung', '#0000FF'))
    out.append(field('PoPNote10', 706, 262, 36, 22, size=11, readonly=True))
    out.append(field('BLANote10', 706, 284, 36, 22, size=11, readonly=True))
    out.append(label('BLAText', 480, 285, 165, 20, 'Betriebliche Lernaufgabe', '#0000FF'))
    out.append(field('PoPNote09', 670, 262, 36, 22, size=11, readonly=True))

    # Exam summary box: ball, headings and the exam grades.
    r11 = rahmen('Rectangle11')
    out.append(widget('QLabel', 'Canvas1', [geom(784, 237, 16, 16), prop('scaledContents', 'bool', 'true'), r11]))
    out.append(label('st_76', 805, 240, 77, 12, 'Prüfungsfächer:', '#000000', 10)
               .replace('</widget>', r11 + '</widget>', 1))
    for i, caption, x, w in ((90, 'U-Note', 887, 36), (84, 'Prüfng', 922, 38), (91, 'Abschl.', 963, 35)):
        out.append(label('st_%d' % i, x, 239, w, 15, caption, '#0000FB', 9, align=mitte)
                   .replace('</widget>', r11 + '</widget>', 1))
    for i, top in ((3, 255), (4, 279), (5, 303)):
        out.append(field('PrG_%d' % i, 923, top, 35, 22, '#D2060B', '#FFFFE8', bold=True, readonly=True,
                         align='Qt::AlignLeft|Qt::AlignVCenter').replace('</widget>', r11 + '</widget>', 1))

    # Prognosis and qualification block.
    o = (200, 340)
    p = widget('QPushButton', 'PushButton1', [geom(208, 345, 82, 22, *o), text('Prognose'), font(12),
                                              prop('focusPolicy', 'enum', 'Qt::NoFocus')])
    p += field('Progno', 299, 345, 62, 22, align='Qt::AlignCenter', o=o)
    hinweis = ('Die Berechnung zeigt nur den Abschluss aufgrund der Fachnoten. \n'
               'Erst mit der Teilnahme an Überprüfung/MSA-Prüfung ergibt sich der tatsächliche Abschluss.')
    p += widget('QPlainTextEdit', 'kommentar', [
        geom(367, 346, 479, 81, *o), font(11), style('color: #000000; background-color: #FFFFFF;'),
        prop('verticalScrollBarPolicy', 'enum', 'Qt::ScrollBarAlwaysOn'),
        prop('horizontalScrollBarPolicy', 'enum', 'Qt::ScrollBarAlwaysOff'),
        prop('tabChangesFocus', 'bool', 'true')],
        label('TextAbschluss', 378, 398, 446, 26, hinweis, '#FF0000', 9, bold=True,
              align='Qt::AlignRight|Qt::AlignVCenter', wrap=True, o=(367, 346)))
    p += label('st_97', 208, 367, 114, 18, 'Wertung in Klasse 10:', '#0000C3', 9, bold=True, o=o)
    p += schalter('ESAPr10', 208, 385, 77, 22, o)
    p += schalter('MSAPr10', 284, 385, 78, 22, o)
    p += schalter('ESA9OK', 208, 409, 77, 22, o)
    p += schalter('ESAPr9', 284, 409, 78, 22, o)
    p += widget('AutoButton', 'AutoButton10', [geom(320, 369, 20, 20, *o), prop('focusPolicy', 'enum', 'Qt::NoFocus')])
    p += label('Label9', 907, 343, 80, 20, 'Prognosen:', '#000000', underline=True, o=o)
    p += widget('AutoButton', 'AutoButton8', [geom(879, 346, 20, 20, *o), prop('focusPolicy', 'enum', 'Qt::NoFocus')])
    for i, (caption, x, w) in enumerate((('08', 877, 31), ('09', 918, 32), ('10', 957, 38))):
        p += label('prgns_%d' % i, x, 362, w, 18, caption, '#000000', bold=True, align=mitte, o=o)
    for i, x in enumerate((874, 893, 917, 936, 960, 979)):
        p += kugel('Progn_%d' % i, x, 384, o=o)
    for i, x in enumerate((853, 889, 931, 976)):
        p += kugel('prgn_%d' % i, x, 410, o=o)
    for i, (caption, x, w) in enumerate((('--', 872, 15), ('ESA', 898, 26), ('MSA', 949, 20), ('SEKII', 982, 35))):
        p += label('erl_%d' % i, x, 410, w, 17, caption, '#000000', 9,
                   align=None if i == 0 else 'Qt::AlignRight|Qt::AlignVCenter', o=o)
    out.append(rect('Rectangle10', 200, 340, 825, 92, '#E7FEFD', children=p))

    # Companion windows: grade combination and competences.
    out.append(widget('QPushButton', 'ZeugnBemerk1', [geom(827, 461, 192, 22), text('Zusammengefasste Noten'),
                                                      font(11), prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
    out.append(widget('QPushButton', 'BevelButton5', [geom(926, 487, 93, 22), text('Kompetenzen?'), font(11),
                                                      prop('focusPolicy', 'enum', 'Qt::NoFocus')]))
    return out


def pruefblock():
    """The exam block's controls beside the exam rows on page 3: info signs,
    the buttons under the rows, the language-test frame Rectangle15 and the
    practical tasks; appended as one block at the end of the page's widget
    list, in window coordinates, each moved into its frame when the window
    is built: Rectangle12 (hiding it hides them); PFaendern2, the ball
    Canvas3, the column heads and the notes of the lower exam block into
    Rectangle14. Label38, the lower block's last column head, was laid out
    with the rows."""
    def knopf(name, x, y, w, caption, size=None):
        return widget('QPushButton', name, [geom(x, y, w, 22), text(caption), font(size),
                                            prop('focusPolicy', 'enum', 'Qt::NoFocus')])
    o = (836, 198)
    rahmen15 = ''.join([
        widget('QLabel', 'InfoKomp11', [geom(917, 211, 20, 20, *o)]),
        label('StaticText11211', 841, 232, 176, 22, 'Sprachfeststellungsprüfung', '#0000FF', 8, bold=True,
              underline=True, align='Qt::AlignCenter', o=o),
        label('StaticText112112', 845, 251, 170, 36, 'Herkunftssprache\n(statt Englisch):', '#000000', 10,
              bold=True, align='Qt::AlignCenter', o=o),
        label('Label29', 846, 289, 59, 20, 'Sprache', '#D2060B', bold=True, o=o),
        field('SpracheFst', 908, 288, 110, 22, o=o),
        label('Label28', 846, 319, 59, 20, 'Note', '#D2060B', bold=True, o=o),
        field('NoteFst', 908, 318, 41, 22, o=o),
        label('StaticText112111', 846, 346, 167, 41, '(Das zugehörige Kürzel der Sprache muss sich unter den '
              'Fachkürzeln des Jahrgangs befinden)', '#000000', 7, align='Qt::AlignCenter', wrap=True, o=o)])
    blau, dunkel = '#0511FF', '#004080'
    rechts = 'Qt::AlignRight|Qt::AlignVCenter'
    def im(frame, xml):
        kopf = xml.index('>') + 1
        return xml[:kopf] + rahmen(frame) + xml[kopf:]
    mitte = 'Qt::AlignCenter'
    unten = [im('Rectangle14', c) for c in [
        knopf('PFaendern2', 240, 460, 57, '^ ändern'),
        kugel('Canvas3', 387, 364),
        label('Label41', 473, 352, 58, 38, '\n\nschriftl.', '#000000', 9, align=mitte),
        label('Label40', 518, 352, 52, 38, '\n\nmündl.', '#000000', 9, align=mitte),
        label('Label4', 562, 352, 52, 38, '\nPrüfungs\nnote', '#D2060B', 9, align=mitte),
        label('Label39', 610, 352, 47, 38, 'E-/G-\nUnterr.\nnote', '#000000', 9, align=mitte),
        label('Label47', 700, 371, 47, 99, 'Neube-\nrechnung ist erforder-\nlich nach Noten-\nänderung', '#FF0000',
              8, bold=True, align=mitte, wrap=True),
        label('Label43', 741, 388, 88, 39, 'MSA-Prüfungsnoten berechnen und', '#000000', 10, align=mitte,
              wrap=True)]]
    return unten + [im('Rectangle12', c) for c in [
            widget('QLabel', 'InfoKompPruefungen', [geom(216, 202, 20, 20)]),
            widget('QLabel', 'InfoKomp1221', [geom(221, 325, 20, 20)]),
            knopf('PFaendern1', 239, 299, 57, '^ ändern'),
            knopf('Vorwahl', 327, 299, 79, '^ Vorwahl ^'),
            knopf('PruefungSichern112', 495, 299, 255, 'Bei ausgew. Sch. Teiln. an Überprüfung bestätigen', 7),
            rect('Rectangle15', 836, 198, 187, 186, '#D1EBE0', children=rahmen15),
            label('st_79', 216, 486, 145, 20, 'Praxisorientierte Prüfung', blau, 8, bold=True, underline=True),
            label('st_78', 361, 486, 38, 20, 'Note:', blau, 9, align='Qt::AlignCenter'),
            field('PrxNote', 399, 486, 41, 22),
            label('st_102', 437, 487, 38, 20, 'Fach:', blau, 9, align='Qt::AlignCenter'),
            field('PopFach', 472, 486, 41, 22),
            label('st_80', 514, 484, 44, 26, 'Thema:', blau, 9, align=rechts),
            field('PrxThema', 564, 486, 457, 22),
            label('Label7', 216, 512, 145, 20, 'Betriebliche Lernaufgabe', dunkel, 8, bold=True, underline=True),
            label('Label8', 361, 512, 41, 20, 'Note:', dunkel, 9, align='Qt::AlignCenter'),
            field('BLNote', 399, 512, 41, 22),
            label('st_85', 512, 513, 46, 20, 'Thema:', dunkel, 9, align=rechts),
            field('BLThema', 564, 512, 457, 22)]]


SEITEN = {'1': seite1, '2': seite2, '2z': seite2_zusatz, '3': seite3, '3s': sprachblock, '3p': pruefblock}
print(''.join(SEITEN[sys.argv[1]]()), end='')
