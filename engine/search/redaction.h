#pragma once
// Writing the whole list out (export, command-line output): rows are written
// straight into a buffer per block of rows and handed over block by block,
// so that a list of a million rows costs neither a string per cell nor one
// huge text.
#include "common/blocs_paralleles.h"
#include "engine/list/liste_evenements.h"
#include "engine/types/entiers_texte.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <functional>

// A text written straight into its buffer, which grows as needed.
class RedacteurTexte
{
public:
    explicit RedacteurTexte(qsizetype capacite) { m_texte.resize(capacite); }

    // Where to write at most `n` more characters; call avancer() after.
    char16_t* place(qsizetype n)
    {
        if (m_fin + n > m_texte.size()) m_texte.resize(std::max(m_fin + n, 2 * m_texte.size()));
        return reinterpret_cast<char16_t*>(m_texte.data()) + m_fin;
    }
    void avancer(const char16_t* fin)
    {
        m_fin = fin - reinterpret_cast<const char16_t*>(m_texte.constData());
    }
    // The text written.
    QString prendre()
    {
        m_texte.truncate(m_fin);
        return std::move(m_texte);
    }

private:
    QString m_texte; // sized to its capacity; [0, m_fin) is written
    qsizetype m_fin = 0;
};

// Writes at `p` and returns the end of what was written.
char16_t* ecrireTexte(char16_t* p, QStringView texte);
// The text with each `de` written as `vers`.
char16_t* ecrireRemplace(char16_t* p, QStringView texte, QChar de, QChar vers);

// The hidden date cell of row after row. Rows sorted by delay come day after
// day, so the text is made once per day.
class TexteDateSuivie
{
public:
    const QString& pour(const QDateTime& date);

private:
    QDateTime m_date;
    bool m_fait = false;
    QString m_texte;
};

// Writes one row; `dates` follows the rows of one block.
using EcrireLigne = std::function<void(
    RedacteurTexte& sortie, const ListeEvenements::ValeursLigne& ligne, TexteDateSuivie& dates)>;
// Rows [debut, fin) of `liste` in display order, each written by `ecrire`.
QString redigerBloc(const ListeEvenements& liste, const EcrireLigne& ecrire, qsizetype debut,
                    qsizetype fin);
inline constexpr qsizetype LignesParBloc = 4096;

// Every row of `liste` in display order, each written by `ecrire`: blocks of
// rows are written on several threads, each block's text is turned by
// `finir` (on the thread that wrote it) into what `puits` then receives, in
// order. `finir` takes a QString& and returns the piece; `puits` takes it.
template <typename Finir, typename Puits>
void redigerLignes(const ListeEvenements& liste, const EcrireLigne& ecrire, Finir finir,
                   Puits puits)
{
    const qsizetype n = liste.rowCount();
    Fncts::traiterEnBlocs((n + LignesParBloc - 1) / LignesParBloc,
                          [&](qsizetype bloc) {
                              QString texte = redigerBloc(liste, ecrire, bloc * LignesParBloc,
                                                          std::min(n, (bloc + 1) * LignesParBloc));
                              return finir(texte);
                          },
                          [&](qsizetype, auto& morceau) {
                              puits(morceau);
                              return true;
                          });
}

// Receives a piece of text, in order; it may consume it.
using PuitsTexte = std::function<void(QString& morceau)>;
// The same with the text of each block as the piece.
void redigerLignes(const ListeEvenements& liste, const EcrireLigne& ecrire,
                   const PuitsTexte& puits);
