// The command-line engine: perft and divide, later the UCI loop and bench.
#pragma once

namespace brisane {

int UciMain(int argc, char** argv);

}  // namespace brisane
