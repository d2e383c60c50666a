/*
 * Builds the folder opener on top of start_detached. An empty program name is replaced by the
 * platform's default file manager once, when the opener is made.
 */
#include "shell/process_launcher.h"

namespace norva::shell {

app::FolderOpener file_manager(std::string program) {
  if (program.empty()) program = default_file_manager_program();
  return [program = std::move(program)](const std::string& folder) {
    return start_detached(program, folder);
  };
}

}  // namespace norva::shell
