#pragma once
// What the main window calls of the About window, the donation request and
// the help command.
#include "common/bureau/ouvreur.h"
#include "prefs/settings/reglages.h"

#include <optional>

class QWidget;

namespace APropos
{

enum class ModeInfos { APropos, DemandeDon };

// Shows the About window modally, in `mode`, until its buttons close it;
// `ouvreur` opens its links.
void montrerInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur,
                  ModeInfos mode = ModeInfos::APropos, QWidget* parent = nullptr);

// At launch, once the main window is shown: the About window when there were
// no readable preferences (`prefsManquantes`, what loading them answered), the
// donation request until the user answered it (DejaDonne), nothing otherwise.
std::optional<ModeInfos> modeAuLancement(bool prefsManquantes, const Reglages& reglages);

// The "Faire un don…" menu command: ends the requests and opens the donation page.
void appleDon(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent = nullptr);

// The help command: help is not available; offers the About window or the
// questions page, over `parent`. Nothing while the program is busy.
void aideAide(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent = nullptr);

} // namespace APropos
