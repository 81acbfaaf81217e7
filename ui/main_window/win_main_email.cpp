// The "@" gestures on the selected row: an e-mail of wishes to the person
// whose address the row shows, or the person shown by the reveal script.
#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/sons.h"
#include "engine/addressbook/reveler_contact.h"
#include "engine/search/texte_evenement.h"
#include "prefs/search_inputs/parametres_recherche.h"
#include "resources/localisation.h"
#include "ui/main_window/win_main.h"

#include <QStringList>
#include <QUrl>

#include <utility>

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

// Where a contact row's name ends: at its address, telephone or age.
bool FinDuNom(const QString& champ)
{
    return champ.isEmpty() || champ.front() == u'<' || champ.front() == u'+' ||
           champ.front() == u'(' || champ.front().isDigit() || champ == SuffixeAnniversaire;
}

// A contact row's name and address. Its fields: the date, the name, the
// company when shown (which cannot be told from the name), "<address>", the
// telephone and the age.
std::pair<QString, QString> NomEtAdresse(const QString& t)
{
    const QStringList champs = t.split(EspaceInsec);
    qsizetype i = 1;
    while (i < champs.size() && !FinDuNom(champs[i]))
        ++i;
    const QString nom = champs.mid(1, i - 1).join(u' ');
    if (i == champs.size() || !champs[i].startsWith(u'<') || !champs[i].endsWith(u'>'))
        return {nom, {}};
    return {nom, champs[i].sliced(1).chopped(1)};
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

QStringList WinMain::ArgumentsRevelation(const QString& id, const QString& texteLigne)
{
    const auto [nom, adresse] = NomEtAdresse(texteLigne);
    return RevelerContact::Arguments(id, adresse, nom);
}

void WinMain::EnvoiEmail_PersID(int ligne, bool reveler)
{
    if (ligne < 0 || ligne >= m_liste.rowCount()) {
        Fncts::BeepNbT(1);
        return;
    }
    if (reveler) {
        RevelerPersonne(ligne);
        return;
    }
    const QUrl adresse = AdresseEmail(m_liste.cellule(ligne, ListeEvenements::ColTexte));
    if (!adresse.isEmpty()) {
        Ouvrir(adresse);
        return;
    }
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_PasDAdresseEmail(), Localisation::Btn_Ok());
}

void WinMain::RevelerPersonne(int ligne)
{
    const QString id = m_liste.cellule(ligne, ListeEvenements::ColIdPers);
    if (id == u"#") { // an event of the text file has no person
        Fncts::BeepNbT(1);
        return;
    }
    EtatFenetre etat = EtatActuel();
    etat.CheckBoxDsAdrBook = true;
    const QStringList emplacements = ParametresDesReglages(etat, m_reglages, m_gardes).emplacements;
    const QStringList arguments =
        ArgumentsRevelation(id, m_liste.cellule(ligne, ListeEvenements::ColTexte));
    if (RevelerContact::SelPersonID(arguments, emplacements)
            .compare(u"True", Qt::CaseInsensitive) == 0)
        return;
    Fncts::AppliAuPplan(this);
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_SelTsGroupAdrBook(), Localisation::Btn_Ok());
}
