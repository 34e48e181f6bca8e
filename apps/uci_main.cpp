// brisane-uci: the engine on the command line.
#include <iostream>
#include <string>

#include "apps/uci.h"
#include "apps/uci_pgn.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "pgn")
        return brisane::RunPgnCommand(argc == 3 ? argv[2] : nullptr, std::cout);
    return brisane::UciMain(argc, argv);
}
