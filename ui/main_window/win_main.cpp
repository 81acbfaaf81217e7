#include "ui/main_window/win_main.h"

#include "common/identite.h"

WinMain::WinMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Identite::NomApplication());
    resize(600, 600);
    setMinimumSize(600, 400);
    setMaximumSize(32000, 32000);
}
