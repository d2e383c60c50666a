// Writes the command contract for the interface, or checks that a written one is current.
//
//   norva_command_contract             the contract on stdout
//   norva_command_contract --write F   writes it to F
//   norva_command_contract --check F   exit 1, saying how to regenerate, when F differs
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/command_registry.h"
#include "app/command_table.h"
#include "app/commands/command_groups.h"
#include "tools/command_contract/typescript_contract.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  norva::app::CommandRegistry registry;
  norva::app::register_all_commands(registry, norva::app::CommandTableOptions{});
  const std::string contract = norva::tools::typescript_contract(registry);

  if (argc == 1) {
    std::cout << contract;
    return 0;
  }
  const std::string_view mode = argv[1];
  if (argc == 3 && mode == "--write") {
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << contract;
    return out.good() ? 0 : 1;
  }
  if (argc == 3 && mode == "--check") {
    if (read_file(argv[2]) == contract) return 0;
    std::cerr << argv[2]
              << " does not match the command table and the records in app/json/.\n"
                 "Regenerate it with: cmake --build build --target command_contract\n";
    return 1;
  }
  std::cerr << "usage: norva_command_contract [--write FILE | --check FILE]\n";
  return 2;
}
