#include "cli/sortie.h"

#include "engine/search/evenements_importants.h"
#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "resources/localisation.h"

#include <QByteArray>
#include <QStringEncoder>

namespace
{

// UTF-8 bytes gathered in one buffer and handed over when it is full.
class TamponUtf8
{
public:
    static constexpr qsizetype Taille = 1 << 20;

    explicit TamponUtf8(const PuitsOctets& puits) : m_puits(puits) { m_octets.resize(Taille); }

    // Where to write at most `n` more bytes; call avancer() after.
    char* place(qsizetype n)
    {
        if (m_fin + n > m_octets.size()) {
            vider();
            if (n > m_octets.size()) m_octets.resize(n);
        }
        return m_octets.data() + m_fin;
    }
    void avancer(const char* fin) { m_fin = fin - m_octets.constData(); }
    void ajouter(QStringView texte) { avancer(encoder(place(3 * texte.size()), texte)); }
    char* encoder(char* p, QStringView texte) { return m_utf8.appendToBuffer(p, texte); }
    void vider()
    {
        if (m_fin > 0) m_puits(QByteArrayView(m_octets.constData(), m_fin));
        m_fin = 0;
    }

private:
    const PuitsOctets& m_puits;
    QByteArray m_octets;
    qsizetype m_fin = 0;
    // Each text is complete: nothing is held back between calls.
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

char* Nombre(char* p, qint64 n)
{
    char tampon[24];
    char* debut = tampon + sizeof tampon;
    quint64 v = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--debut = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0) *--debut = '-';
    while (debut < tampon + sizeof tampon)
        *p++ = *debut++;
    return p;
}

// The hidden date cell. Rows sorted by delay come day after day, so the
// text is made once per day.
class TexteDate
{
public:
    QByteArrayView pour(const QDateTime& date)
    {
        if (!m_fait || date != m_date) {
            m_date = date;
            m_fait = true;
            m_texte = DateVersTexte(date).toLatin1();
        }
        return m_texte;
    }

private:
    QDateTime m_date;
    bool m_fait = false;
    QByteArray m_texte;
};

} // namespace

void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    TamponUtf8 tampon(puits);
    tampon.ajouter(label);
    tampon.ajouter(u"\n");
    const QByteArray marque = ListeEvenements::Marque.toUtf8();
    TexteDate dates;
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        liste.prevoirLigne(r + 16);
        const ListeEvenements::VueLigne v = liste.vueLigne(r);
        const QByteArrayView date = dates.pour(*v.date);
        char* p = tampon.place(3 * (v.texte->size() + v.idPers->size()) + date.size() + 64);
        if (v.garde) p = std::copy(marque.cbegin(), marque.cend(), p);
        *p++ = '\t';
        p = Nombre(p, v.delai);
        *p++ = '\t';
        p = tampon.encoder(p, *v.texte);
        *p++ = '\t';
        p = std::copy(date.cbegin(), date.cend(), p);
        *p++ = '\t';
        p = tampon.encoder(p, *v.idPers);
        *p++ = '\t';
        p = Nombre(p, v.numero);
        *p++ = '\t'; // the seventh cell is always empty
        *p++ = '\n';
        tampon.avancer(p);
    }
    tampon.vider();
}

void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    TamponUtf8 tampon(puits);
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    const int largeur = 6;
    tampon.ajouter(label + u'\n');
    tampon.ajouter(titres.value(0).leftJustified(2) + titres.value(1).rightJustified(largeur) +
                   QStringLiteral("  ") + titres.value(2) + u'\n');
    QString ligne;
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        ligne = liste.cellule(r, ListeEvenements::ColMarque).leftJustified(2);
        ligne += liste.cellule(r, ListeEvenements::ColDelai).rightJustified(largeur);
        ligne += QStringLiteral("  ");
        liste.ajouterCellule(ligne, r, ListeEvenements::ColTexte);
        ligne += u'\n';
        tampon.ajouter(ligne);
    }
    tampon.vider();
}

void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
    case FormatSortie::Csv: {
        TamponUtf8 tampon(puits);
        const QChar separateur = format == FormatSortie::Csv ? SeparateurCsv : SeparateurTxt;
        TexteExport(label, liste, separateur, u"\n",
                    [&tampon](QString& morceau) { tampon.ajouter(morceau); });
        return tampon.vider();
    }
    case FormatSortie::Table:
        break;
    }
    SortieTableau(label, liste, puits);
}
