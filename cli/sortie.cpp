/*
 * Writes the run's list as UTF-8 pieces handed to a sink, in one of the program's formats. Most
 * formats send the label or a heading first, then pass the rows through redigerLignes. Each block
 * of rows is written as UTF-16 by a row writer, then converted to bytes whole. sortie picks the
 * format, and any value not handled in its switch ends in the table.
 */
#include "cli/sortie.h"

#include "common/horloge.h"
#include "engine/list/liste_evenements.h"
#include "engine/outputs/calendrier.h"
#include "engine/outputs/export_liste.h"
#include "engine/search/redaction.h"
#include "l10n/localisation.h"

#include <QByteArray>

#include <algorithm>

namespace
{

constexpr QStringView marqueDe = ListeEvenements::marqueDe;

// Each block of rows is encoded to UTF-8 whole, on the thread that wrote it:
// one long conversion is much faster than one per cell.
void ecrireEnUtf8(const ListeEvenements& liste, const EcrireLigne& ecrire, const PuitsOctets& puits)
{
    // Arguments are the row writer, the conversion of a finished block, and the delivery of its
    // bytes to the sink.
    redigerLignes(
        liste, ecrire, [](QString& texte) { return texte.toUtf8(); },
        [&puits](const QByteArray& octets) { puits(octets); });
}

// `texte` padded with spaces to `largeur` characters, on the left or right.
char16_t* ecrireCadre(char16_t* p, QStringView texte, qsizetype largeur, bool aDroite)
{
    // Text longer than largeur is written whole and widens its column. Example: "12" in width 6 on
    // the right gives four spaces, then "12".
    const qsizetype blancs = std::max<qsizetype>(0, largeur - texte.size());
    if (aDroite) p = std::fill_n(p, blancs, u' ');
    p = ecrireTexte(p, texte);
    return aDroite ? p : std::fill_n(p, blancs, u' ');
}

} // namespace

void sortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    puits((label + u'\n').toUtf8());
    ecrireEnUtf8(
        liste,
        [](RedacteurTexte& t, const ListeEvenements::ValeursLigne& v, TexteDateSuivie& dates) {
            const QString& date = dates.pour(v.date);
            // Room for the three variable texts plus a fixed margin for the mark, both numbers,
            // the six tabs and the newline.
            char16_t* p = t.place(v.texte.size() + v.idPers.size() + date.size() + 64);
            // Only kept rows carry the mark; otherwise the first cell is empty.
            if (v.garde) p = ecrireTexte(p, marqueDe);
            *p++ = u'\t';
            p = ecrireNombre(p, v.delai);
            *p++ = u'\t';
            p = ecrireTexte(p, v.texte);
            *p++ = u'\t';
            p = ecrireTexte(p, date);
            *p++ = u'\t';
            p = ecrireTexte(p, v.idPers);
            *p++ = u'\t';
            p = ecrireNombre(p, v.numero);
            *p++ = u'\t'; // the seventh cell is always empty
            *p++ = u'\n';
            // Commits the characters written up to p. Anything past p in the reserved room is
            // dropped.
            t.avancer(p);
        },
        puits);
}

void sortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    constexpr int Largeur = 6;
    // value() gives an empty title when the localized heading has fewer than three columns.
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    // The heading uses the rows' layout: mark column 2 wide on the left, delay right-aligned in 6,
    // two spaces, then the text.
    puits((label + u'\n' + titres.value(0).leftJustified(2) +
           titres.value(1).rightJustified(Largeur) + QStringLiteral("  ") + titres.value(2) + u'\n')
              .toUtf8());
    ecrireEnUtf8(
        liste,
        [](RedacteurTexte& t, const ListeEvenements::ValeursLigne& v, TexteDateSuivie&) {
            char16_t* p = t.place(v.texte.size() + 32);
            p = ecrireCadre(p, v.garde ? marqueDe : QStringView(), 2, false);
            // The delay is written into a local buffer first, so its length is known before
            // padding. ecrireNombre returns the end pointer, which bounds the view.
            char16_t delai[20];
            p = ecrireCadre(p, QStringView(delai, ecrireNombre(delai, v.delai)), Largeur, true);
            *p++ = u' ';
            *p++ = u' ';
            p = ecrireTexte(p, v.texte);
            *p++ = u'\n';
            t.avancer(p);
        },
        puits);
}

void sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits)
{
    // Every case returns except Table, which breaks out to the table after the switch.
    switch (format) {
    case FormatSortie::Rows:
        return sortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
    case FormatSortie::Csv: {
        // The export's text, encoded block by block like the other formats.
        const QChar separateur = format == FormatSortie::Csv ? SeparateurCsv : SeparateurTxt;
        // The header and the rows share one separator and "\n" as line ending.
        puits(enteteExport(label, separateur, u"\n").toUtf8());
        return ecrireEnUtf8(liste, ecrireLigneExport(separateur, u"\n"), puits);
    }
    case FormatSortie::Ics:
        // The calendar ignores the label and takes the current moment from Fncts::maintenant.
        return ecrireCalendrier(liste, Fncts::maintenant(), puits);
    case FormatSortie::Table:
        break;
    }
    sortieTableau(label, liste, puits);
}
