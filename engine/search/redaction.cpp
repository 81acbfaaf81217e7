/*
 * These helpers copy UTF-16 units straight into a RedacteurTexte buffer, reuse one date text while
 * rows share a date, and write a block of rows while the list loads the following rows ahead.
 */
#include "engine/search/redaction.h"

#include "engine/types/date_texte.h"

#include <algorithm>

char16_t* ecrireTexte(char16_t* p, QStringView texte)
{
    // The caller must have asked place() for at least texte.size() units first.
    return std::copy(texte.utf16(), texte.utf16() + texte.size(), p);
}

char16_t* ecrireRemplace(char16_t* p, QStringView texte, QChar de, QChar vers)
{
    return std::replace_copy(texte.utf16(), texte.utf16() + texte.size(), p, de.unicode(),
                             vers.unicode());
}

const QString& TexteDateSuivie::pour(const QDateTime& date)
{
    // m_fait forces the first call to compute, even for a date equal to a default QDateTime.
    if (!m_fait || date != m_date) {
        m_date = date;
        m_fait = true;
        m_texte = dateVersTexte(date);
    }
    return m_texte;
}

QString redigerBloc(const ListeEvenements& liste, const EcrireLigne& ecrire, qsizetype debut,
                    qsizetype fin)
{
    RedacteurTexte sortie((fin - debut) * 128); // most rows are shorter: no growing
    TexteDateSuivie dates;
    // Rows in runs: the next run's events are loaded while this one is written.
    constexpr qsizetype Run = 256;
    // The first run is loaded before the loop; each pass then loads the run after the one it
    // writes.
    liste.prevoir(int(debut), int(std::min(fin, debut + Run)));
    for (qsizetype run = debut; run < fin; run += Run) {
        liste.prevoir(int(run + Run), int(std::min(fin, run + 2 * Run)));
        for (qsizetype r = run; r < std::min(fin, run + Run); ++r)
            ecrire(sortie, liste.valeurs(int(r)), dates);
    }
    return sortie.prendre();
}

void redigerLignes(const ListeEvenements& liste, const EcrireLigne& ecrire, const PuitsTexte& puits)
{
    redigerLignes(
        liste, ecrire, [](QString& texte) { return std::move(texte); },
        [&puits](QString& texte) {
            // Empty blocks are not handed to `puits`.
            if (!texte.isEmpty()) puits(texte);
        });
}
