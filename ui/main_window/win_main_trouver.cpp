// The search field above the list: the rows shown are those whose text holds
// what is typed, letter case and accents set aside; a label counts them.
// Ctrl+F comes to it, Escape empties it and goes back to the list.
#include "common/fncts_text.h"
#include "common/gui/accessibilite.h"
#include "engine/list/liste_filtree.h"
#include "l10n/localisation.h"
#include "ui/main_window/controle.h"
#include "ui/main_window/vue_evenements.h"
#include "ui/main_window/win_main.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

QLayout* WinMain::creerRecherche()
{
    ChampRecherche = controle<QLineEdit>(this, "ChampRecherche");
    ChampRecherche->setPlaceholderText(Localisation::Txt_RechercheIndice());
    ChampRecherche->setClearButtonEnabled(true);
    Fncts::nommerAccessible(ChampRecherche, Localisation::Acc_Recherche(),
                            Localisation::Txt_RechercheIndice());
    TexteCorrespondances = controle<QLabel>(this, "TexteCorrespondances");
    TexteCorrespondances->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(ChampRecherche, 1);
    rangee->addWidget(TexteCorrespondances);
    return rangee;
}

void WinMain::connecterRecherche()
{
    ListeFiltree& filtre = m_listBoxEvenmt->filtre();
    connect(ChampRecherche, &QLineEdit::textChanged, this, [this, &filtre](const QString& texte) {
        filtre.filtrer(texte);
        CompterCorrespondances();
    });
    connect(&filtre, &ListeFiltree::filtreApplique, this, &WinMain::RechercheAppliquee);
    connect(&filtre, &QAbstractItemModel::modelReset, this, &WinMain::CompterCorrespondances);
    ChampRecherche->installEventFilter(this);
    auto* trouver = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    trouver->setObjectName(QStringLiteral("RaccourciRecherche"));
    connect(trouver, &QShortcut::activated, this, [this] {
        ChampRecherche->setFocus(Qt::ShortcutFocusReason);
        ChampRecherche->selectAll();
    });
}

bool WinMain::ToucheRecherche(QKeyEvent* touche)
{
    switch (touche->key()) {
    case Qt::Key_Escape:
        // An empty field leaves Escape to the window (the stop of a run).
        if (ChampRecherche->text().isEmpty()) return false;
        ChampRecherche->clear();
        m_listBoxEvenmt->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // To the rows found; Return would otherwise reach the window's default button.
        m_listBoxEvenmt->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void WinMain::RechercheAppliquee()
{
    CompterCorrespondances();
    // The selected row stays when it is still shown; else the first one is.
    if (!m_listBoxEvenmt->currentIndex().isValid() && m_listBoxEvenmt->model()->rowCount() > 0)
        m_listBoxEvenmt->setCurrentIndex(
            m_listBoxEvenmt->model()->index(0, ListeEvenements::ColTexte));
}

void WinMain::CompterCorrespondances()
{
    const ListeFiltree& filtre = m_listBoxEvenmt->filtre();
    const int n = filtre.rowCount();
    QString texte;
    if (filtre.enCours())
        texte = Localisation::Txt_Attente();
    else if (filtre.actif())
        texte = n == 0   ? Localisation::Txt_RechercheAucune()
                : n == 1 ? Localisation::Txt_RechercheUne()
                         : Fncts::avecValeurs(Localisation::Txt_RechercheN(), {QString::number(n)});
    TexteCorrespondances->setText(texte);
}
