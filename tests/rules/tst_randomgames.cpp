/*
 * Plays whole random games and checks the scoring and the end of the game after every move. In
 * each game the human turns choose a random empty box and letter, and the computer's turns go
 * through computer::choose with a seeded random source. For each move, playGame places the letter
 * through scoreMove, which checks the runs found and the running score, and then asks
 * moveend::endOfMove whether the game ends, comparing its answer with an end worked out
 * independently. A shared Tally counts how games ended and how many computer moves scored, so the
 * test also proves that each path was reached. Because one seed feeds both random generators, each
 * game can be replayed exactly.
 */
#include "boardtext.h"
#include "computer.h"
#include "moveend.h"
#include "sos.h"

#include <QtTest>

#include <random>
#include <set>

namespace {

// Repeatable draws for the computer's random fallback.
class SeededRandom final : public computer::RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    // Does nothing, so the computer's draws depend only on the seed and a failing game can be
    // replayed.
    void reseedFromClock() override {}
    // Each call draws a uniform double in [0, 1) from the seeded engine.
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// A run as (first, step) with the step pointing right or down.
std::pair<int, int> normalised(const sos::Run& run)
{
    // Maps a run and the same three boxes read from the other end to one pair, e.g. (41, -10)
    // becomes (run.last(), 10), so a run cannot be scored twice in different directions.
    return run.step > 0 ? std::pair{run.first, run.step} : std::pair{run.last(), -run.step};
}

int sosRunsOnBoard(const board::Cells& cells)
{
    // Built once and reused for every call; the count below checks every straight triple on the
    // board.
    static const auto triples = straightTriples();
    int count = 0;
    for (const auto& [first, step] : triples)
        count += sos::readsSos(cells, {first, step}) ? 1 : 0;
    return count;
}

// State of one game: the board, the scores by player slot, the mode, the target (0 meaning none),
// whose turn it is, the last box filled (passed to the computer), and the normalised runs already
// credited.
struct Game {
    board::Cells cells;
    moveend::Scores scores;
    int mode = 1;
    int target = 0;
    int giliran = 1;
    int lastcell = 0;
    std::set<std::pair<int, int>> scoredRuns;
};

// Totals across all seeds, used at the end to show that both endings and scoring computer moves
// occurred.
struct Tally {
    int endedByTarget = 0;
    int endedFull = 0;
    int computerScoringMoves = 0;
};

} // namespace

class TestRandomGames : public QObject {
    Q_OBJECT

private slots:
    void everyMoveKeepsTheScoreAndTheEndRight();

private:
    void playGame(unsigned seed, Tally& tally);
    static computer::Move humanMove(const Game& game, std::mt19937& dice);
    void scoreMove(Game& game, int box, int letter, Tally& tally);
};

// Picks uniformly among the empty boxes; playGame returns once the board is full, so the list is
// not empty here. The letter drawn is 1 or 2, which the check after each move requires to be
// board::S or board::O.
computer::Move TestRandomGames::humanMove(const Game& game, std::mt19937& dice)
{
    std::vector<int> empty;
    for (int box = 1; box <= board::BoxCount; ++box)
        if (game.cells[box] == board::Empty)
            empty.push_back(box);
    const auto pick = std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(dice);
    return {empty[pick], std::uniform_int_distribution<int>(1, 2)(dice)};
}

void TestRandomGames::scoreMove(Game& game, int box, int letter, Tally& tally)
{
    QCOMPARE(game.cells[box], std::int16_t(board::Empty));
    // Worked out before the letter is placed, since completingMove reads the board as it stood
    // before the move.
    const bool completing = computer::completingMove(game.cells) == computer::Move{box, letter};
    game.cells[box] = static_cast<std::int16_t>(letter);
    game.lastcell = box;
    const std::vector<sos::Run> runs = sos::completedRuns(game.cells, box, letter);
    // Each run found must read S-O-S, include the new box, and not have been scored before.
    for (const sos::Run& run : runs) {
        QVERIFY(sos::readsSos(game.cells, run));
        QVERIFY(box == run.first || box == run.first + run.step || box == run.last());
        QVERIFY2(game.scoredRuns.insert(normalised(run)).second, "a run scored twice");
    }
    // If the move matches the completing move the library suggests, it must score; such moves
    // count toward the tally only on the computer's turn.
    if (completing) {
        QVERIFY2(!runs.empty(), "a completing move completed nothing");
        tally.computerScoringMoves += game.giliran == moveend::Computer ? 1 : 0;
    }
    // The mover gains one point per run, so one letter can score several at once.
    game.scores[game.giliran] = static_cast<std::int16_t>(game.scores[game.giliran] + runs.size());
    const int total = game.scores[1] + game.scores[2] + game.scores[3];
    // The sum of all scores must equal a fresh count of the runs on the board after every move.
    QCOMPARE(total, sosRunsOnBoard(game.cells));
}

void TestRandomGames::playGame(unsigned seed, Tally& tally)
{
    std::mt19937 dice(seed);
    SeededRandom random(seed);
    Game game;
    game.mode = std::uniform_int_distribution<int>(1, 2)(dice);
    // Values -10 to 0 are 11 of the 31 draws, and the clamp below turns all of them into no
    // target.
    game.target = std::uniform_int_distribution<int>(-10, 20)(dice);
    game.target = std::max(game.target, 0); // about a third play to a full board
    for (;;) {
        if (dice() % 40 == 0)
            game.mode = 3 - game.mode; // the settings changed mid-game
        const std::optional<computer::Move> move =
            game.giliran == moveend::Computer
                ? computer::choose(game.cells, game.lastcell, random)
                : std::optional<computer::Move>(humanMove(game, dice));
        // computer::choose returns an optional, so an empty result fails here.
        QVERIFY(move && (move->letter == board::S || move->letter == board::O));
        const int scoreBefore = game.scores[game.giliran];
        scoreMove(game, move->box, move->letter, tally);
        // A failed check inside scoreMove only returns from scoreMove, so the game is stopped
        // here.
        if (QTest::currentTestFailed())
            return;
        const moveend::Outcome outcome =
            moveend::endOfMove(game.cells, game.scores, game.target, game.mode, game.giliran,
                               game.scores[game.giliran] > scoreBefore);
        // The expected end is worked out independently: any score at or above a nonzero target, or
        // a full board.
        const bool targetReached =
            game.target > 0 && std::any_of(game.scores.begin(), game.scores.end(),
                                           [&](int s) { return s >= game.target; });
        QCOMPARE(outcome.gameOver, targetReached || game.cells.full());
        if (outcome.gameOver) {
            ++(targetReached ? tally.endedByTarget : tally.endedFull);
            return;
        }
        // The computer's timer must start exactly when the next turn belongs to the computer.
        QCOMPARE(outcome.startComputerTimer, outcome.giliran == moveend::Computer);
        game.giliran = outcome.giliran;
    }
}

// Whole games played with the library alone: after every move the scores add
// up to the S-O-S runs on the board, no run is scored twice, and the game
// ends exactly when the board is full or a score reaches the target.
void TestRandomGames::everyMoveKeepsTheScoreAndTheEndRight()
{
    Tally tally;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        playGame(seed, tally);
        // Names the failing seed, so that one game can be replayed alone.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("in the game of seed %1").arg(seed)));
    }
    // Both ways of ending and the computer's completing moves were exercised.
    QVERIFY(tally.endedByTarget > 0);
    QVERIFY(tally.endedFull > 0);
    QVERIFY(tally.computerScoringMoves > 0);
}

QTEST_GUILESS_MAIN(TestRandomGames)
#include "tst_randomgames.moc"
