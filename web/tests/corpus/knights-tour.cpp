// A knight's tour of a 5 by 5 board by backtracking: every square visited once, by knight's moves.
#include <iomanip>
#include <iostream>

// Searches for knight's tours depth first on one shared board, where 0 marks a free square and any
// other number is the move that reached it. One search stops at the first full tour and leaves it
// on the board to be printed; the other visits every tour and clears up behind itself. The board
// must be all zero before either starts.
const int size = 5;
int board[size][size];
// The two arrays are read in pairs by index: k = 0 is two rows down and one column right.
const int stepRow[8] = {2, 1, -1, -2, -2, -1, 1, 2};
const int stepColumn[8] = {1, 2, 2, 1, -1, -2, -2, -1};
long long tries = 0;

bool tour(int row, int column, int move)
{
    board[row][column] = move;
    if (move == size * size) {
        return true;
    }
    for (int k = 0; k < 8; ++k) {
        int r = row + stepRow[k];
        int c = column + stepColumn[k];
        if (r >= 0 && r < size && c >= 0 && c < size && board[r][c] == 0) {
            ++tries;
            if (tour(r, c, move + 1)) {
                return true;
            }
        }
    }
    // Free the square again on a dead end, so that other paths can use it.
    board[row][column] = 0;
    return false;
}

// Counts every tour from the corner, not only the first.
long long countTours(int row, int column, int move)
{
    board[row][column] = move;
    // A full board counts as one tour, and the loop below is then skipped.
    long long count = move == size * size ? 1 : 0;
    for (int k = 0; k < 8 && move < size * size; ++k) {
        int r = row + stepRow[k];
        int c = column + stepColumn[k];
        if (r >= 0 && r < size && c >= 0 && c < size && board[r][c] == 0) {
            count += countTours(r, c, move + 1);
        }
    }
    board[row][column] = 0;
    return count;
}

int main()
{
    if (tour(0, 0, 1)) {
        for (const auto& row : board) {
            for (int square : row) {
                std::cout << std::setw(3) << square;
            }
            std::cout << '\n';
        }
        std::cout << "found after " << tries << " tries\n";
    }
    // A successful search leaves its squares numbered; without this reset the count would find
    // none free.
    for (auto& row : board) {
        for (int& square : row) {
            square = 0;
        }
    }
    std::cout << countTours(0, 0, 1) << " tours start at the corner\n";
    return 0;
}
