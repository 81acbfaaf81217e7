#include "cli/sortie.h"

#include "engine/search/evenements_importants.h"
#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/redaction.h"
#include "resources/localisation.h"

#include <QByteArray>
#include <QStringEncoder>

#include <algorithm>

namespace
{

constexpr QStringView Marque = ListeEvenements::Marque;

// Each piece of text is encoded to UTF-8 whole: one long conversion is much
// faster than one per cell, and a piece never ends inside a character.
RedacteurTexte::Puits EnUtf8(const PuitsOctets& puits)
{
    return [&puits, octets = QByteArray()](QString& morceau) mutable {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        octets.resize(utf8.requiredSpace(morceau.size()));
        const char* fin = utf8.appendToBuffer(octets.data(), morceau);
        puits(QByteArrayView(octets.constData(), fin));
    };
}

// `texte` padded with spaces to `largeur` characters, on the left or right.
char16_t* EcrireCadre(char16_t* p, QStringView texte, qsizetype largeur, bool aDroite)
{
    const qsizetype blancs = std::max<qsizetype>(0, largeur - texte.size());
    if (aDroite) p = std::fill_n(p, blancs, u' ');
    p = EcrireTexte(p, texte);
    return aDroite ? p : std::fill_n(p, blancs, u' ');
}

void EcrireEntete(const RedacteurTexte::Puits& puits, QString texte)
{
    puits(texte);
}

} // namespace

void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    const RedacteurTexte::Puits sortie = EnUtf8(puits);
    EcrireEntete(sortie, label + u'\n');
    RedigerLignes(
        liste,
        [](RedacteurTexte& t, const ListeEvenements::ValeursLigne& v, TexteDateSuivie& dates) {
            const QString& date = dates.pour(v.date);
            char16_t* p = t.place(v.texte.size() + v.idPers.size() + date.size() + 64);
            if (v.garde) p = EcrireTexte(p, Marque);
            *p++ = u'\t';
            p = EcrireNombre(p, v.delai);
            *p++ = u'\t';
            p = EcrireTexte(p, v.texte);
            *p++ = u'\t';
            p = EcrireTexte(p, date);
            *p++ = u'\t';
            p = EcrireTexte(p, v.idPers);
            *p++ = u'\t';
            p = EcrireNombre(p, v.numero);
            *p++ = u'\t'; // the seventh cell is always empty
            *p++ = u'\n';
            t.avancer(p);
        },
        sortie);
}

void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    constexpr int Largeur = 6;
    const RedacteurTexte::Puits sortie = EnUtf8(puits);
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    EcrireEntete(sortie, label + u'\n' + titres.value(0).leftJustified(2) +
                             titres.value(1).rightJustified(Largeur) + QStringLiteral("  ") +
                             titres.value(2) + u'\n');
    RedigerLignes(
        liste,
        [](RedacteurTexte& t, const ListeEvenements::ValeursLigne& v, TexteDateSuivie&) {
            char16_t* p = t.place(v.texte.size() + 32);
            p = EcrireCadre(p, v.garde ? Marque : QStringView(), 2, false);
            char16_t delai[20];
            p = EcrireCadre(p, QStringView(delai, EcrireNombre(delai, v.delai)), Largeur, true);
            *p++ = u' ';
            *p++ = u' ';
            p = EcrireTexte(p, v.texte);
            *p++ = u'\n';
            t.avancer(p);
        },
        sortie);
}

void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
    case FormatSortie::Csv:
        return TexteExport(label, liste,
                           format == FormatSortie::Csv ? SeparateurCsv : SeparateurTxt, u"\n",
                           EnUtf8(puits));
    case FormatSortie::Table:
        break;
    }
    SortieTableau(label, liste, puits);
}
