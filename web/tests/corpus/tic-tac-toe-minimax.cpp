// Tic-tac-toe played perfectly by both sides: minimax searches every game by recursion.
#include <cstdio>

// Plays a whole game in which each move is chosen by searching every continuation to its end. The
// board is one shared array of nine squares, numbered along the rows, with a space for an empty
// one. The search puts marks on it and takes them off again, so main sees it unchanged until it
// makes the chosen move.
char board[9];
long long positions = 0;

char winner()
{
    const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (const auto& line : lines) {
        if (board[line[0]] != ' ' && board[line[0]] == board[line[1]] &&
            board[line[1]] == board[line[2]]) {
            return board[line[0]];
        }
    }
    return ' ';
}

// The score of the position for X (+1 a win, 0 a draw, -1 a loss) with `player` to move.
int minimax(char player)
{
    ++positions;
    char won = winner();
    // A finished game must be scored before any further move is tried.
    if (won != ' ') {
        return won == 'X' ? 1 : -1;
    }
    // These starts lie outside the scores -1 to 1, so the first move tried always replaces them.
    int best = player == 'X' ? -2 : 2;
    bool moved = false;
    for (int square = 0; square < 9; ++square) {
        if (board[square] == ' ') {
            moved = true;
            board[square] = player;
            int score = minimax(player == 'X' ? 'O' : 'X');
            board[square] = ' ';
            if (player == 'X' ? score > best : score < best) {
                best = score;
            }
        }
    }
    // No empty square and no winner means a draw.
    return moved ? best : 0;
}

// Returns -1 on a full board. The strict comparison keeps the lowest-numbered square among equal
// scores, so X opens on square 0.
int bestMove(char player)
{
    int move = -1;
    int best = player == 'X' ? -2 : 2;
    for (int square = 0; square < 9; ++square) {
        if (board[square] == ' ') {
            board[square] = player;
            int score = minimax(player == 'X' ? 'O' : 'X');
            board[square] = ' ';
            if (player == 'X' ? score > best : score < best) {
                best = score;
                move = square;
            }
        }
    }
    return move;
}

int main()
{
    for (char& square : board) {
        square = ' ';
    }
    char player = 'X';
    // Stopping at nine turns or a win means bestMove always has a square to choose.
    for (int turn = 0; turn < 9 && winner() == ' '; ++turn) {
        int move = bestMove(player);
        board[move] = player;
        std::printf("%c takes square %d\n", player, move);
        player = player == 'X' ? 'O' : 'X';
    }
    for (int row = 0; row < 3; ++row) {
        std::printf(" %c | %c | %c\n", board[row * 3], board[row * 3 + 1], board[row * 3 + 2]);
        if (row < 2) {
            std::printf("---+---+---\n");
        }
    }
    char won = winner();
    if (won == ' ') {
        std::printf("a draw, as perfect play always gives\n");
    } else {
        std::printf("%c wins\n", won);
    }
    std::printf("%lld positions searched\n", positions);
    return 0;
}
