#pragma once
// The application's settings record, and the values of the main window's
// controls that the preferences file carries. Both are plain data: the main
// window copies them to and from its controls, quorisel-list reads them.
#include "engine/types/evenements_importants.h"
#include "engine/types/jour_bissextile.h"
#include "engine/types/personnes_exclues.h"
#include "prefs/settings/avances_rappel.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// Ranges of the two tolerance sliders; the upper end of the lower one means
// "since the last search".
inline constexpr int ToleranceInfMin = -188;
inline constexpr int ToleranceInfMax = 1;
inline constexpr int ToleranceSupMin = 0;
inline constexpr int ToleranceSupMax = 189;
inline constexpr int RappelAvanceJalonsDefaut = 14;
static_assert(RappelAvanceMax == ToleranceSupMax);

struct BornesFenetre {
    int gauche = 20;
    int haut = 60;
    int largeur = 700;
    int hauteur = 640;
    bool operator==(const BornesFenetre&) const = default;
};

// What the preferences file holds of the main window.
struct EtatFenetre {
    int sliderTolerInf = -7;
    int sliderTolerSup = 7;
    bool checkBoxDsAdrBook = true;
    bool checkBoxDsFichText = true;
    int popupEncodSrc = 0; // selected row, the index into EncodFich
    int popupFDate = 0;    // selected row of the date orders
    BornesFenetre bornes;
    int volume = 80; // sound volume, 0 to 100
    // The list font as stored: name, size, extra row height. Kept so that a
    // save without font tables writes back what was read.
    QStringList policeTextes{QString(), QString(), QString()};
};

// What the loading and saving need from the rest of the program.
struct ContextePrefs {
    // The preferences folder its owner established; "": nothing is read or
    // written there.
    QString dossier;
    // Main display and main window minimum, for the window-bounds check.
    QSize ecran{32767, 32767};
    QSize tailleMin{600, 400};
    // Last row of the encodings table after pruning: "Encodage Source" is
    // clamped to 0 … this. None: the program's own table.
    std::optional<int> derniereEncodage;
    // The list font tables: stored texts → indexes, indexes → texts, and the
    // saving of the font cache. Empty: indexes 0 and the texts kept as read.
    std::function<std::array<qint16, 3>(const QStringList&)> indexPolice;
    std::function<QStringList(const std::array<qint16, 3>&)> textesPolice;
    std::function<void()> sauverCachePolices;
};

// The largest preferences file read: far more than the program writes for
// tens of thousands of kept events, and a bound on what a wrong file costs.
inline constexpr qint64 TailleMaxPrefs = 8 * 1024 * 1024;

// What went wrong while reading the preferences file; the run then uses the
// defaults and the file is never replaced. Not stored.
struct EchecPrefs {
    // TropGrand: over TailleMaxPrefs; PasDesReglages: text without a single
    // line shaped as a setting.
    enum Raison { Aucune, Dossier, PasUnFichier, Systeme, TropGrand, PasDesReglages };
    Raison raison = Aucune;
    QString chemin; // the file
    int erreur = 0; // the system's error number (errno), for Systeme
    explicit operator bool() const { return raison != Aucune; }
};

// The settings record of the application object.
struct Reglages {
    QString fichText;        // the event text file in use, or "" for none
    QString fichTxtPath;     // colon-separated path of the event text file, or ""
    QString fichExpPath;     // colon-separated path of the last export, or ""
    QDateTime dateDuJour;    // when the main window opened
    QDateTime dateDerLaunch; // the previous launch
    QDateTime derniereDate;  // reference date of the last completed search
    bool autoCheckUpdt = false;
    bool dejaDonne = false;
    bool pasRechMemeJ = false; // no search at a later launch of the same day
    bool afficherCompagnie = false;
    bool afficherTelephone = true;
    bool afficherAutresDates = true; // a contact's anniversaries and other dates
    JourBissextile bissextile = JourBissextile::Fevrier28;
    // The table of the contacts' name days: "fr", "hu", "none", or "" when
    // the user has not chosen (the locale's default applies).
    QString FetesPrenoms;
    // Not stored: why the file could not be read, and an "Encodage Source"
    // value out of range (the default row was taken), for a warning.
    EchecPrefs echecLecture;
    std::optional<QString> encodageRejete;
    std::array<qint16, 3> indLstBxFont{0, 0, 0};
    // Address-book locations, colon-separated paths; empty: not set, the
    // default locations apply.
    QStringList carnetAdresses;
    // The notification's leads: an event is announced on each of these days
    // before it (older settings' single lead N: every day from N to 0); and
    // whether the login item only notifies instead of opening the window.
    AvancesRappel RappelAvances{1, 0};
    bool rappelConnexion = false;
    // The people left out of the list and the reminders, and the groups
    // whose contacts alone are listed (empty: every contact).
    PersonnesExclues Exclus;
    QStringList Groupes;
    // Not stored: what the last search found in the address books, for the
    // Preferences to offer: the groups, and the people whose card asks to
    // be left out.
    QStringList GroupesTrouves;
    QList<PersonneExclue> ExclusParCarte;
    // The lines of keys this version does not know (a later one wrote
    // them): written back as they were read.
    QStringList LignesInconnues;
    // Milestones: the day counts of a life (10,000 days…) marked too, and
    // the lead in days within which the notification announces a milestone
    // row, whatever the ordinary lead.
    bool JalonsJours = false;
    int RappelAvanceJalons = RappelAvanceJalonsDefaut;
    // The e-mail of wishes as the user wrote it, for a birthday and for a
    // wedding anniversary, with placeholders; "": the program's own text.
    QString VoeuxSujet;
    QString VoeuxCorps;
    QString VoeuxSujetMariage;
    QString VoeuxCorpsMariage;
    // Quorisel's events kept in the desktop's calendar service, and in an
    // .ics file of the data folder to subscribe to.
    bool CalendrierBureau = false;

    // Reads "Quorisel Prefs.txt" of the context's folder into the record, the window
    // values and the kept events (appended). DateDuJour must be set. True
    // when there was no file (first launch) or reading failed.
    bool prefsCharger(EtatFenetre& fenetre, EvenementsImportants& gardes,
                      const ContextePrefs& contexte);
    // Same, from the file `chemin`.
    bool prefsChargerDepuis(const QString& chemin, EtatFenetre& fenetre,
                            EvenementsImportants& gardes, const ContextePrefs& contexte);
    // Writes the whole file at once: a crash leaves the old file or the new
    // one. Nothing when the context's folder is unusable or the file could not be
    // read; false after a failure (already reported).
    bool prefsSauver(const EtatFenetre& fenetre, const EvenementsImportants& gardes,
                     const ContextePrefs& contexte) const;
};
