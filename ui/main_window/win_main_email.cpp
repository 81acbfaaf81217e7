// The "@" gestures on the selected row: an e-mail of wishes to the person
// whose address the row shows, or the person shown by the reveal script.
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "about/update/ouvrir_url.h"
#include "engine/addressbook/reveler_contact.h"
#include "prefs/search_inputs/parametres_recherche.h"
#include "resources/localisation.h"
#include "ui/main_window/win_main.h"

#include <QUrl>

namespace
{

// The part "First Last <address>" of a row's text: from the first character
// after its first no-break space through the ">" closing the first "<" after
// it; "" unless a name comes before "<" and at least five characters between
// "<" and ">".
QString Destinataire(const QString& t)
{
    const qsizetype g = t.indexOf(QChar(0x00A0)) + 1;
    const qsizetype h = g > 0 && g < t.size() ? t.indexOf(u'<', g) : -1;
    const qsizetype k = h >= 0 ? t.indexOf(u'>', h) : -1;
    if (!(g < h && h + 5 < k)) return {};
    return t.mid(g, k - g + 1).replace(QChar(0x00A0), u' ');
}

} // namespace

QUrl WinMain::AdresseEmail(const QString& texteLigne)
{
    const QString a = Destinataire(texteLigne);
    if (a.isEmpty()) return {};
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(a)) +
                    QStringLiteral("?Subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(Localisation::Txt_BonAnniv())),
                QUrl::StrictMode);
}

void WinMain::EnvoiEmail_PersID(int ligne, bool reveler)
{
    if (ligne < 0 || ligne >= m_liste.rowCount()) {
        Fncts::BeepNbT(1);
        return;
    }
    if (reveler) {
        RevelerPersonne(m_liste.cellule(ligne, ListeEvenements::ColIdPers));
        return;
    }
    const QUrl adresse = AdresseEmail(m_liste.cellule(ligne, ListeEvenements::ColTexte));
    if (adresse.isEmpty())
        Fncts::BeepNbT(1);
    else
        Fncts::OuvrirUrl(adresse);
}

void WinMain::RevelerPersonne(const QString& id)
{
    if (id == u"#") { // an event of the text file has no person
        Fncts::BeepNbT(1);
        return;
    }
    EtatFenetre etat = EtatActuel();
    etat.CheckBoxDsAdrBook = true;
    const QStringList emplacements = ParametresDesReglages(etat, m_reglages, m_gardes).emplacements;
    if (RevelerContact::SelPersonID({id}, emplacements).compare(u"True", Qt::CaseInsensitive) == 0) return;
    Fncts::AppliAuPplan(this);
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_SelTsGroupAdrBook(), Localisation::Btn_Ok());
}
