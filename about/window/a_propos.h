#pragma once
// What the main window calls of the About window, the donation request and
// the help command.
#include "prefs/settings/reglages.h"

#include <optional>

class QWidget;

namespace APropos
{

enum class ModeInfos { APropos, DemandeDon };

// Shows the About window modally, in `mode`, until its buttons close it.
void MontrerInfos(Reglages& reglages, ModeInfos mode = ModeInfos::APropos, QWidget* parent = nullptr);

// At launch, once the main window is shown: the About window when there were
// no readable preferences (`prefsManquantes`, what loading them answered), the
// donation request until the user answered it (DejaDonne), nothing otherwise.
std::optional<ModeInfos> ModeAuLancement(bool prefsManquantes, const Reglages& reglages);

// The "Faire un don…" menu command: ends the requests and opens the donation page.
void AppleDon(Reglages& reglages);

// The help command: help is not available; offers the About window or the
// questions page. Nothing while a dialog or modal window is up (the window
// calls it only when its commands are on).
void AideAide(Reglages& reglages, QWidget* parent = nullptr);

// Puts the desktop's opener of https: and mailto: addresses behind
// Fncts::OuvrirUrl; the program calls it once at start.
void InstallerOuvreurUrl();

} // namespace APropos
