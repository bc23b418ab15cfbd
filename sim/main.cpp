// tarvo2-sim: plays the game core from a script, with no window, timer,
// sound or file. See docs/sim.md.
#include "sim/driver.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: tarvo2-sim [SCRIPT]\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    tarvo::sim::Driver driver(std::cout);
    if (argc == 2) {
        std::ifstream script(argv[1]);
        if (!script) {
            std::cerr << "tarvo2-sim: cannot read " << argv[1] << '\n';
            return 2;
        }
        return driver.run_script(script, std::cerr);
    }
    return driver.run_script(std::cin, std::cerr);
}
