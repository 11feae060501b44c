#include "app/main_window.h"

void Ostrel::action_install_removable() {}

