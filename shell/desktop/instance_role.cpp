/*
 * Decides from SingleInstance::acquire whether this start keeps running. A hand-over ends it,
 * printing any hand-over error to standard error. Running without a check logs a warning carrying
 * the reason.
 */
#include "shell/desktop/instance_role.h"

#include <iostream>

#include "app/app_state.h"
#include "shell/desktop/single_instance.h"

namespace norva::desktop {

bool go_on_as_first_instance(SingleInstance& single_instance, app::AppState& state) {
  switch (single_instance.acquire()) {
    case SingleInstance::Role::HandedOver:
      if (!single_instance.error().empty()) std::cerr << single_instance.error() << '\n';
      return false;
    case SingleInstance::Role::Alone:
      state.log(app::LogLevel::Warn, "SingleInstance",
                "Tek örnek denetimi devre dışı: " + single_instance.error());
      return true;
    case SingleInstance::Role::Primary:
      return true;
  }
  return true;
}

}  // namespace norva::desktop
