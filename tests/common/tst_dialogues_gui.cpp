// The message dialog on a real QMessageBox, answered by clicking its buttons,
// and the spacing of the system beeps.
#include "common/alerte.h"
#include "common/dialogues_ouverts.h"
#include "common/gui/dialogues_gui.h"
#include "common/gui/file_bips.h"
#include "tests/support/boite_ouverte.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include <optional>

using TestSupport::boutonDe;
using TestSupport::quandBoiteOuverte;

class TstDialoguesGui : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test; dialogue and captionActionVide expect myDialogBox to show a
    // QMessageBox after this.
    void initTestCase() { Fncts::installerDialoguesGui(); }
    void dialogue_data();
    void dialogue();
    void captionActionVide();
    void drapeauxRestaures_data();
    void drapeauxRestaures();
    void bipsEspaces_data();
    void bipsEspaces();
};

namespace
{
// What the open box showed, read before it is answered.
struct Vu {
    // Button captions in the box's own order; dialogue sorts them before comparing.
    QStringList boutons;
    QString texte;
    QString explication;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    Qt::WindowModality modalite = Qt::NonModal;
    QWidget* parent = nullptr;
    // The "?" default differs from the empty title the box must show, so a box that was never read
    // fails the title check.
    QString titre = QStringLiteral("?");
};

// Copies the box's visible state while it is still open, because every assertion runs only after
// myDialogBox has returned.
Vu lire(QMessageBox* boite)
{
    Vu vu;
    for (QAbstractButton* b : boite->buttons())
        vu.boutons << b->text();
    vu.texte = boite->text();
    vu.explication = boite->informativeText();
    vu.icone = boite->icon();
    vu.modalite = boite->windowModality();
    vu.parent = boite->parentWidget();
    vu.titre = boite->windowTitle();
    return vu;
}
} // namespace

void TstDialoguesGui::dialogue_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explication");
    QTest::addColumn<QStringList>("captions"); // action, cancel, alternate
    // The icon code passed in; the rows map 0, 1, 2, 3 and 4 to Information, Warning, Question,
    // Critical and NoIcon, and -1 to NoIcon.
    QTest::addColumn<int>("icone");
    QTest::addColumn<QString>("clic"); // the caption clicked, empty to close without a button
    QTest::addColumn<Fncts::ReponseDialogue>("reponse");
    QTest::addColumn<int>("iconeVue");
    QTest::addColumn<QString>("texteVu");

    const QStringList trois{QStringLiteral("Oui"), QStringLiteral("Non"),
                            QStringLiteral("Peut-être")};
    QTest::newRow("action seule") << "Fini."
                                  << "" << QStringList{QStringLiteral("OK"), {}, {}} << 0 << "OK"
                                  << Fncts::ReponseDialogue::Action << int(QMessageBox::Information)
                                  << "Fini.";
    QTest::newRow("annuler") << "Arrêter ?"
                             << "La recherche continue."
                             << QStringList{QStringLiteral("Continuer"),
                                            QStringLiteral("Arrêter"),
                                            {}}
                             << 1 << "Arrêter" << Fncts::ReponseDialogue::Annuler
                             << int(QMessageBox::Warning) << "Arrêter ?";
    QTest::newRow("alternatif") << "Garder ?"
                                << "" << trois << 2 << "Peut-être"
                                << Fncts::ReponseDialogue::Alternatif << int(QMessageBox::Question)
                                << "Garder ?";
    // Same three captions as the row above, but clicking the first caption gives Action whatever
    // the icon.
    QTest::newRow("action parmi trois")
        << "Garder ?"
        << "" << trois << 3 << "Oui" << Fncts::ReponseDialogue::Action << int(QMessageBox::Critical)
        << "Garder ?";
    // An empty message is shown as a single space, which is the text the row expects in the box.
    QTest::newRow("message vide, sans icône")
        << ""
        << "" << QStringList{QStringLiteral("OK"), {}, {}} << 4 << "OK"
        << Fncts::ReponseDialogue::Action << int(QMessageBox::NoIcon) << " ";
    QTest::newRow("icône négative")
        << "Tiens."
        << "" << QStringList{QStringLiteral("OK"), {}, {}} << -1 << "OK"
        << Fncts::ReponseDialogue::Action << int(QMessageBox::NoIcon) << "Tiens.";
    // The empty caption matches no button, so the box is rejected; the answer is Aucune even
    // though an alternate button is offered.
    QTest::newRow("fermée sans bouton")
        << "Garder ?"
        << "" << QStringList{QStringLiteral("Oui"), {}, QStringLiteral("Jamais")} << 2 << ""
        << Fncts::ReponseDialogue::Aucune << int(QMessageBox::Question) << "Garder ?";
}

void TstDialoguesGui::dialogue()
{
    QFETCH(QString, message);
    QFETCH(QString, explication);
    QFETCH(QStringList, captions);
    QFETCH(int, icone);
    QFETCH(QString, clic);

    // A parent window that has been shown and exposed, so the box can be window-modal to it.
    QWidget fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    Vu vu;
    // The handler is set before the call because myDialogBox returns only once the box has been
    // answered.
    quandBoiteOuverte([&](QMessageBox* boite) {
        vu = lire(boite);
        if (QAbstractButton* b = boutonDe(boite, clic))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            boite->reject();
    });
    // The captions list always has three entries (action, cancel, alternate), with an empty entry
    // where there is no button.
    Fncts::DemandeDialogue d{message,     explication, captions[0], captions[1],
                             captions[2], icone,       &fenetre};
    const Fncts::ReponseDialogue reponse = Fncts::myDialogBox(d);

    QTEST(reponse, "reponse");
    QStringList boutons;
    for (const QString& c : captions) {
        if (!c.isEmpty()) boutons << c;
    }
    // Both lists are sorted so that only the set of captions is compared, not the order the
    // platform lays them out in.
    vu.boutons.sort();
    boutons.sort();
    QCOMPARE(vu.boutons, boutons);
    QTEST(int(vu.icone), "iconeVue");
    QTEST(vu.texte, "texteVu");
    QCOMPARE(vu.explication, explication);
    QCOMPARE(vu.titre, QString());
    QCOMPARE(vu.parent, &fenetre);
    // With a parent, the box blocks that window only.
    QCOMPARE(vu.modalite, Qt::WindowModal);
}

// A programming error, alerted; the box still shows with the platform's caption.
void TstDialoguesGui::captionActionVide()
{
    // Collects every alert raised while it is in scope.
    TestSupport::AlertRecorder alertes;
    Vu vu;
    quandBoiteOuverte([&](QMessageBox* boite) {
        vu = lire(boite);
        QTest::mouseClick(boite->buttons().value(0), Qt::LeftButton);
    });
    // A request with a message and no captions, so the action caption is empty.
    Fncts::DemandeDialogue d;
    d.message = QStringLiteral("Sans bouton nommé");
    QCOMPARE(Fncts::myDialogBox(d), Fncts::ReponseDialogue::Action);
    // Exactly one alert is expected, and it names the empty action caption.
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral(
                 "Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''")});
    QCOMPARE(vu.boutons.size(), 1);
    QVERIFY(!vu.boutons.first().isEmpty());
    // Without a parent, the box is modal to the whole program.
    QCOMPARE(vu.parent, nullptr);
    QCOMPARE(vu.modalite, Qt::ApplicationModal);
}

void TstDialoguesGui::drapeauxRestaures_data()
{
    QTest::addColumn<bool>("drapMenu");
    QTest::addColumn<bool>("drapDiagBox");
    // idle: nothing is open. busy: a modal window guard is up. over another dialog: a box guard is
    // already up.
    QTest::newRow("idle") << true << false;
    QTest::newRow("busy") << false << false;
    QTest::newRow("over another dialog") << false << true;
}

void TstDialoguesGui::drapeauxRestaures()
{
    QFETCH(bool, drapMenu);
    QFETCH(bool, drapDiagBox);
    std::optional<DialoguesOuverts::Garde> fenetre; // busy: a modal window is up
    if (!drapMenu) fenetre.emplace(DialoguesOuverts::Genre::Fenetre);
    std::optional<DialoguesOuverts::Garde> autre; // the dialog already up
    if (drapDiagBox) autre.emplace();
    bool menuPendant = true;
    bool diagPendant = false;
    // Replaces the dialog handler with a stub that samples the open-dialog state during the call
    // and answers Annuler without showing anything.
    const Fncts::DialogueHandler ancien =
        Fncts::setDialogueHandler([&](const Fncts::DemandeDialogue&) {
            menuPendant = !DialoguesOuverts::duProgramme().unOuvert();
            diagPendant = DialoguesOuverts::duProgramme().boiteOuverte();
            return Fncts::ReponseDialogue::Annuler;
        });
    const Fncts::ReponseDialogue reponse = Fncts::myDialogBox(
        {QStringLiteral("?"), {}, QStringLiteral("OK"), QStringLiteral("Annuler"), {}, 0, nullptr});
    // The old handler is restored before the checks, which return early on failure and would
    // otherwise leave the stub in place.
    Fncts::setDialogueHandler(ancien);
    QCOMPARE(reponse, Fncts::ReponseDialogue::Annuler);
    QVERIFY(!menuPendant);
    // While the request is handled, something counts as open and a box counts as up, whatever the
    // row.
    QVERIFY(diagPendant);
    // After the call the state is what the guards alone make it; in the busy row the window guard
    // still exists, so unOuvert stays true and boiteOuverte stays false.
    QCOMPARE(!DialoguesOuverts::duProgramme().unOuvert(), drapMenu && !drapDiagBox);
    QCOMPARE(DialoguesOuverts::duProgramme().boiteOuverte(), drapDiagBox);
}

void TstDialoguesGui::bipsEspaces_data()
{
    QTest::addColumn<int>("demandes");
    QTest::addColumn<int>("bips");
    QTest::newRow("trois") << 3 << 3;
    QTest::newRow("un") << 1 << 1;
    QTest::newRow("zéro") << 0 << 0;
    // A negative request sounds nothing, just like zero.
    QTest::newRow("négatif") << -2 << 0;
}

// The beeps go through the seam one by one at once; the desktop's queue
// sounds the first at once and the others later from its timer, the window
// going on meanwhile.
void TstDialoguesGui::bipsEspaces()
{
    QFETCH(int, demandes);
    QFETCH(int, bips);
    int sonnes = 0;
    Fncts::FileBips file([&sonnes] { ++sonnes; });
    // Beep requests go to the queue, whose callback counts each beep actually sounded.
    const Fncts::BeepHandler ancien = Fncts::setBeepHandler([&file] { file.demander(); });
    Fncts::beepNbT(demandes);
    // Taken straight after the requests, before the event loop has run the queue's timer.
    const int tout_de_suite = sonnes;
    const int enAttente = file.estEnAttente();
    // QTRY_COMPARE spins the event loop until the timer has sounded the rest.
    QTRY_COMPARE(sonnes, bips);
    QTRY_COMPARE(file.estEnAttente(), 0);
    Fncts::setBeepHandler(ancien);
    // For 3 requests: 1 sounds at once, 2 wait and 3 sound in all; for 0 or -2, none sounds and
    // none waits.
    QCOMPARE(tout_de_suite, qMin(bips, 1));
    QCOMPARE(enAttente, qMax(bips - 1, 0));
}

QTEST_MAIN(TstDialoguesGui)
#include "tst_dialogues_gui.moc"
