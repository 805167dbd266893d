"""Sound at the table, recorded: a private PulseAudio server with one null output stands in
for the sound card. A round dealt with game sounds on and music off puts the card and chip
effects on the output; music switched on in the game options (the track starts at once) fills
a quiet stretch with music. Each part of the recording is checked for sound, and the quiet
stretch before the deal for silence."""

import array
import os
import shutil
import subprocess
import sys
import time
import wave

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from harness import Scenario, check, log, wait_until
from table_play import (ANY_BALANCE, ANY_CARD, ANY_RACK, GREETING, PlayTable, TableLog, find_seed,
                        write_table_settings)

HOUSE_RULES = {"SideBet": 1, "Surrender": 1, "Insurance": 1, "DealerPeeks": 1, "SplitBase": 2,
               "DoubleDown": 1, "HitSoft17": 0, "PlayerLosesTie": 0, "PlayerBlackJackAutoWin": 0,
               "SixCardPlayerWin": 0}
ROUNDS = ["-A -A -A -A -A -A -A -A"]  # no blackjack ends the round at the deal
SEED = 1  # deals ROUNDS: only checked, searched again if it no longer does
# A 16-bit sample louder than this is sound; the null output's silence is exactly 0.
LOUD = 300


class SoundServer:
    """pulseaudio with a null output, in its own runtime folder; parec records its monitor."""

    def __init__(self, folder):
        self.runtime = folder / "pulse-runtime"
        self.runtime.mkdir(mode=0o700)
        self.env = {**os.environ, "XDG_RUNTIME_DIR": str(self.runtime)}
        self.env.pop("PULSE_SERVER", None)
        subprocess.run(["pulseaudio", "--daemonize=yes", "--exit-idle-time=-1", "-n",
                        "--load=module-native-protocol-unix",
                        "--load=module-null-sink sink_name=nullsink"],
                       env=self.env, check=True, timeout=20)
        self.socket = self.runtime / "pulse" / "native"
        wait_until(self.socket.exists, 10, "the sound server's socket")
        self.recorder = None

    def record(self, path) -> None:
        self.recorder = subprocess.Popen(
            ["parec", "--device=nullsink.monitor", "--format=s16le", "--rate=44100",
             "--channels=2", "--file-format=wav", str(path)], env=self.env)
        time.sleep(0.5)  # the stream is open before anything plays

    def stop_recording(self) -> None:
        if self.recorder:
            self.recorder.terminate()
            self.recorder.wait(10)
            self.recorder = None

    def close(self) -> None:
        self.stop_recording()
        subprocess.run(["pulseaudio", "--kill"], env=self.env, timeout=20)


def loudness(path, start: float, end: float) -> int:
    """The largest sample between `start` and `end` seconds of the recording."""
    with wave.open(str(path)) as recording:
        rate = recording.getframerate()
        recording.setpos(min(int(start * rate), recording.getnframes()))
        frames = recording.readframes(max(0, int((end - start) * rate)))
    samples = array.array("h", frames)
    return max((abs(sample) for sample in samples), default=0)


for tool in ("pulseaudio", "parec"):
    if not shutil.which(tool):
        print(f"{tool} is not installed")
        sys.exit(1)

with Scenario("sound") as s:
    server = SoundServer(s._temp)
    try:
        deal = find_seed(s.program, ROUNDS, SEED)
        home = s.make_home()
        write_table_settings(home, HOUSE_RULES,
                             {"Sounds": 1, "Music": 0, "RandomizeTracks": 0,
                              "MusicFile": "\\Sounds\\Echoes.mid"})
        log_path = s.artifacts / "table.log"
        app = s.launch(home, extra_env={"BRELVAN_SEED": str(deal.seed),
                                        "BRELVAN_TABLE_LOG": str(log_path),
                                        "PULSE_SERVER": f"unix:{server.socket}"})
        table = app.wait_for_table()
        tl = TableLog(log_path)
        t = PlayTable(s, app, table, tl, deal)

        recording = s.artifacts / "table-sound.wav"
        server.record(recording)
        started = time.monotonic()
        time.sleep(1.5)
        quiet_until = time.monotonic() - started
        mark = tl.mark()
        t.key("ctrl+n")
        t.message(mark, GREETING, "new-game")
        mark = tl.mark()
        deal_from = time.monotonic() - started
        t.key("b")
        t.wait_for(mark, ["bet spot 5", ANY_RACK, ANY_BALANCE], "the bet committed")
        time.sleep(1)  # the chips' sound plays to its end before the table takes a new command
        mark = tl.mark()
        t.click_open_felt()
        t.wait_for(mark, ["status Playing...", ANY_CARD, ANY_CARD, ANY_CARD, ANY_CARD],
                   "the deal")
        deal_to = time.monotonic() - started + 0.5
        time.sleep(1)
        server.stop_recording()
        silence = loudness(recording, 0.6, quiet_until)
        effects = loudness(recording, deal_from, deal_to)
        log(f"before the game: peak {silence}; the bet and the deal: peak {effects}")
        check(silence < LOUD, f"the output was not silent before anything played ({silence})")
        check(effects >= LOUD, f"no card or chip sound reached the output ({effects})")

        # ---- music switched on in the game options plays at once -----------------------------
        music = s.artifacts / "music.wav"
        server.record(music)
        app.choose_menu_item("o", "g")
        options = app.wait_for_dialog("Game Options")
        options.key("alt+f")                # its caption's access key ticks Music On/Off
        time.sleep(4)
        t.shot("music-on")
        check(app.running(), "the program ended as the music started")
        server.stop_recording()
        options.key("Escape")
        options.wait_closed()
        peak = loudness(music, 1.5, 4.5)
        log(f"music switched on: peak {peak}")
        check(peak >= LOUD, f"no music reached the output ({peak})")
        app.choose_menu_item("f", "x")
    finally:
        server.close()
