#pragma once
// Opens an https: or mailto: address with the system, behind a seam: the
// desktop program installs the desktop's opener, tests a recorder.
#include <QUrl>

#include <functional>

namespace Fncts
{

void OuvrirUrl(const QUrl& adresse);

using OuvreurUrl = std::function<void(const QUrl&)>;
// Installs how addresses are opened; returns the previous opener.
OuvreurUrl SetOuvreurUrl(OuvreurUrl ouvreur);

} // namespace Fncts
