// The graph studio's commands: curve sampling with analysis, surfaces and geometry tools.
// None records history.
#include "app/commands/command_groups.h"
#include "app/json/graph_records.h"

namespace norva::app {

void register_graph_commands(CommandRegistry& registry) {
  registry.add("generate_2d_graph", {"req"}, core::generate_2d_graph);
  registry.add("generate_3d_graph", {"req"}, core::generate_3d_graph);
  registry.add("compute_graph_geometry", {"req"}, core::compute_graph_geometry);
}

}  // namespace norva::app
