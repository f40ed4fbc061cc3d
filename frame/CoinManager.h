#pragma once
// The coin balance and the star total in memory, copied to and from the stored settings.
// The balance is changed, stored and saved by the scene's wallet (economy/Wallet) only;
// `coin` is its mirror, there to be read.
class CoinManager {
public:
    static inline int coin = 0;
    static inline int totalStar = 0;

    // coin = stored "COIN" (the balance as the last change saved it).
    static void GetCoin();
    // totalStar = stored "TOTALSTAR".
    static void GetToltalStar();
    // Stores totalStar under "TOTALSTAR" and saves.
    static void UpTotalStar();
};
