#pragma once
// The leaving-qualification rules: ESA and extended ESA, MSA, the entitlement
// to the upper stage (SEK II) at a Stadtteilschule and at a Gymnasium, and the
// MSA without MSA exam at a Gymnasium.
//
// A prognosis passes its data through three matrices: the grade matrix
// (texts, one row per subject, filled by the grade readers), a condition
// matrix (integers) that one builder per rule set fills from the grade
// matrix, and the message matrix (texts) into which each check writes its
// findings: row 1 ESA, row 2 MSA, row 3 SEK II; column 0 the number of lines,
// the lines from column 1 on.
//
// Everything here is pure: no database and no working context. School type,
// stage and the answers of the exam look-ups come in as values or as
// callables that the rules ask only when they need the answer.

#include "grades/Notenmatrix.h"
#include "qualification/Prognosen.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <stdexcept>

namespace Prognosen {

// Last row and column of the condition matrix of one prognosis. 26 subject
// rows hold German, Mathematics, English and 22 further subjects; the
// practice exam and the company learning task can follow them, so the grade
// matrix (27, 8) and the condition matrix reach row 27.
constexpr int BedingLetzteZeile = 27;
constexpr int BedingLetzteSpalte = 12;

// The condition matrix: signed 64-bit cells, bounds inclusive, all 0 at the
// start. A cell outside raises std::out_of_range.
class Bedingmatrix {
public:
    explicit Bedingmatrix(int lastRow = BedingLetzteZeile, int lastColumn = BedingLetzteSpalte)
        : m_rows(lastRow + 1), m_cols(lastColumn + 1), m_cells((lastRow + 1) * (lastColumn + 1), 0)
    {
    }
    int rows() const { return m_rows; }
    int columns() const { return m_cols; }
    qint64 at(int row, int col) const { return m_cells.at(index(row, col)); }
    qint64 &cell(int row, int col) { return m_cells[index(row, col)]; }
    void set(int row, int col, qint64 value) { m_cells[index(row, col)] = value; }

private:
    int index(int row, int col) const
    {
        if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
            throw std::out_of_range("Bedingmatrix: Zelle außerhalb der Matrix");
        return row * m_cols + col;
    }
    int m_rows;
    int m_cols;
    QVector<qint64> m_cells;
};

// The message matrix (Meldungsmatrix, qualification/Prognosen.h): row 1 ESA,
// row 2 MSA, row 3 SEK II; column 0 the number of lines as text, the lines
// from column 1 on. The qualification codes are Prognosen::Ergebnis.
// A message matrix of the size the prognosis refresh uses: (4, 30).
Meldungsmatrix leereMeldungsmatrix();
// The number of lines of a row (column 0 read as a number, empty: 0) and
// the lines themselves.
int meldungsanzahl(const Meldungsmatrix &meld, int row);
QStringList meldungszeilen(const Meldungsmatrix &meld, int row);

// A number held as text: its leading decimal number, 0 when it has none,
// any fraction dropped toward zero.
qint64 zahl(const QString &text);

// Which subject rows of a grade matrix hold a grade that can be counted
// (`Zensuren::IstNote` of the grade text). A row without such a grade never
// counts in an average and never compensates anything, whatever category
// the builders give it. Empty: every row counts (the builders' cells alone).
struct Zaehlbar {
    QVector<bool> zeile; // index = row of the grade matrix
    bool zaehlt(int row) const { return row >= zeile.size() || zeile.at(row); }
};
Zaehlbar zaehlbareZeilen(const Zensuren::Notenmatrix &noten);

// What the checks take from the working context.
struct Regelkontext {
    bool sts = true; // Stadtteilschule; false: Gymnasium
    QString stufe;   // working stage code ("051" .. "102")
};

// ---- Builders --------------------------------------------------------------

void BedingMatrixESA(Bedingmatrix &bed, const Zensuren::Notenmatrix &noten);
void BedingMatrixMSA(Bedingmatrix &bed, const Zensuren::Notenmatrix &noten);
void BedingMatrixSEKII2(Bedingmatrix &bed, const Zensuren::Notenmatrix &noten);
void BedingMatrixSEKIIGy(Bedingmatrix &bed, const Zensuren::Notenmatrix &noten);
// Subject name of a code when the subject is a foreign language, else "".
using Fremdsprachname = std::function<QString(const QString &code)>;
// As BedingMatrixSEKIIGy, but a grade 5 or 6 in a foreign language other than
// the student's first one is emptied in the grade matrix and counts nowhere.
// The first foreign language is asked at most once, for the first such row.
void BedingMatrixMSAGyoPr(Bedingmatrix &bed, Zensuren::Notenmatrix &noten,
                          const std::function<QString()> &ersteFremdsprache,
                          const Fremdsprachname &fremdsprachname);

// ---- Checks ----------------------------------------------------------------

bool PruefeESA(const Bedingmatrix &bed, Meldungsmatrix &meld, bool kB, const Regelkontext &ktx,
               const Zaehlbar &zaehlbar = {});
// `teilnahmeMSA10`: whether the student takes part in the class-10 MSA exam;
// asked at most once, only at stage "102" when a result text is written.
bool PruefeMSA(Bedingmatrix &bed, Meldungsmatrix &meld, bool msaPruefung, const Regelkontext &ktx,
               const std::function<bool()> &teilnahmeMSA10, const Zaehlbar &zaehlbar = {});
bool PruefeSEKII(const Bedingmatrix &bed, Meldungsmatrix &meld);
bool PruefeSEKIIGy(const Bedingmatrix &bed, Meldungsmatrix &meld);

// ---- The whole prognosis on a filled grade matrix --------------------------

struct Prognoseeingabe {
    Regelkontext kontext;
    // Flags of the grade reader.
    bool kB = false;
    bool zieldifferent = false;
    bool nb = false;
    // Gymnasium: the student takes the MSA exam (target "MSAGy").
    bool msaPruefung = false;
    // The student's qualification target; at stage "102" the target "ESA"
    // lowers MSA and SEK II to the ESA. Empty: not applied.
    QString ziel;
    // Look-ups asked only when a rule needs them (null: false / "").
    std::function<bool()> teilnahmeMSA10;
    std::function<QString()> ersteFremdsprache;
    Fremdsprachname fremdsprachname;
};

// Runs refusals and rule sets in the order of the school type on a copy of
// the grade matrix; clears rows 0 to 3, columns 0 to 19 of the message matrix
// first. Returns the qualification code.
int Prognose(const Zensuren::Notenmatrix &noten, const Prognoseeingabe &eingabe, Meldungsmatrix &meld);

// At stage "102" a student whose target is the ESA keeps the ESA when the
// grades reach MSA or SEK II: the code becomes 1 and the ESA row one line.
int ZielBeachten(int code, const QString &stufe, const QString &ziel, Meldungsmatrix &meld);

} // namespace Prognosen
