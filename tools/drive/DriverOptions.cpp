/*
 * Turns the command line into a DriverOptions and builds the matching help text. Parse tries the
 * driver's own flags first, then offers the word to the host's options, and takes what is left as
 * the script's path. Usage inserts the host's help and the command names, so the text for those
 * comes from their own code.
 */
#include "drive/DriverOptions.h"

#include <fmt/format.h>

#include "drive/Commands.h"

namespace Pelmar::Drive {

std::string DriverOptions::Usage() {
  return fmt::format(
      "usage: pelmar-drive [options] [SCRIPT]\n{}"
      "  --mode MODE       start in menu (the default), run, testrun or ar\n"
      "  --draw            draw every frame\n"
      "  --account KIND    new (the default), veteran or champion\n"
      "  --pref KEY=VALUE  store a preference before the game starts\n"
      "  --showcase        run the engine's test scene instead of the game\n"
      "commands: {}\n",
      Engine::HostOptions::kHelp, CommandNames());
}

DriverOptions DriverOptions::Parse(Arguments arguments) {
  DriverOptions options;
  while (!arguments.Empty()) {
    if (arguments.Accept("--draw")) {
      options.draw = true;
    } else if (arguments.Accept("--showcase")) {
      options.showcase = true;
    } else if (arguments.Accept("--mode")) {
      options.mode = Scenes::LaunchOptions::ParseMode(arguments.Text("a mode"));
    } else if (arguments.Accept("--account")) {
      const std::string kind = arguments.Text("new, veteran or champion");
      if (kind != "new" && kind != "veteran" && kind != "champion") Arguments::Refuse(kind, "new, veteran or champion");
      // Both flags are set anew each time, so the last --account wins: veteran gives true and
      // false, champion gives true twice, new clears both.
      options.veteran = kind != "new";
      options.champion = kind == "champion";
    } else if (arguments.Accept("--pref")) {
      options.preferences.push_back(arguments.Assignment());
    } else if (!options.host.Accept(arguments)) {
      // An unknown option or a second script also ends up here and is refused: with `a b`, a is
      // stored and b rejected.
      const std::string word = arguments.Text("a script");
      if (word.starts_with("--") || !options.script.empty()) Arguments::Refuse(word, "an option");
      options.script = word;
    }
  }
  return options;
}

}  // namespace Pelmar::Drive
