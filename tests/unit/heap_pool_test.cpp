// tests/unit/heap_pool_test.cpp - the small-block pool on every build (over a
// buffer of the test's own), and on Windows the malloc family that the
// executable's --wrap sends to it.
#include "heap_pool.h"
#include "heap_sys.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr size_t SPANS = 8;
int commits = 0;
bool refuse = false;
bool count_commit(void *, size_t bytes) {
    EXPECT_EQ(bytes, (size_t)POOL_SPAN);
    if (refuse) return false;
    commits++;
    return true;
}

struct Range {
    void *raw = malloc((size_t)POOL_SPAN * (SPANS + 1));
    char *base = (char *)(((uintptr_t)raw + POOL_SPAN - 1) & ~(uintptr_t)(POOL_SPAN - 1));
    ~Range() { free(raw); }
};

TEST(HeapPool, ClassesCoverEverySizeWithTheSmallestFit) {
    for (size_t n = 0; n <= POOL_BLOCK_MAX; n++) {
        int c = pool_class_of[(n + 15) >> 4];
        ASSERT_GE(pool_class_size[c], n) << n;
        if (c > 0) {
            ASSERT_LT(pool_class_size[c - 1], n < 16 ? 16 : n) << n;
        }
    }
}

TEST(HeapPool, BlocksAreAlignedDistinctAndReusedAfterFree) {
    Range r;
    HeapPool p;
    commits = 0;
    refuse = false;
    pool_init(&p, r.base, POOL_SPAN * SPANS, count_commit);
    std::set<char *> seen;
    std::vector<char *> blocks;
    for (size_t n : {1, 16, 17, 100, 256, 257, 700, 1024}) {
        for (int k = 0; k < 3; k++) {
            char *b = (char *)pool_alloc(&p, n);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ((uintptr_t)b % 16, 0u);
            EXPECT_TRUE(pool_owns(&p, b));
            EXPECT_GE(pool_block_size(b), n);
            EXPECT_TRUE(seen.insert(b).second) << "handed out twice";
            memset(b, (int)blocks.size(), pool_block_size(b));
            blocks.push_back(b);
        }
    }
    for (size_t i = 0; i < blocks.size(); i++)   // no block overlaps another
        for (size_t k = 0; k < pool_block_size(blocks[i]); k++) ASSERT_EQ(blocks[i][k], (char)i);
    EXPECT_EQ(commits, 7) << "one span for each of the seven classes used";
    EXPECT_FALSE(pool_owns(&p, r.base + POOL_SPAN * SPANS));
    EXPECT_FALSE(pool_owns(&p, r.base - 1));
    char *b = blocks[6];   // the first block of 17 bytes (class 32)
    pool_free(&p, b);
    EXPECT_EQ(pool_alloc(&p, 20), b) << "the freed block serves the next request of its class";
}

TEST(HeapPool, FullRangeOrRefusedCommitGivesNothing) {
    Range r;
    HeapPool p;
    commits = 0;
    refuse = false;
    pool_init(&p, r.base, (size_t)POOL_SPAN * 2, count_commit);
    ASSERT_NE(pool_alloc(&p, 8), nullptr);
    ASSERT_NE(pool_alloc(&p, 1000), nullptr);
    EXPECT_EQ(pool_alloc(&p, 300), nullptr) << "a third class finds no span left";
    int n = 0;
    while (pool_alloc(&p, 1000)) n++;
    EXPECT_EQ(n, ((int)POOL_SPAN - 16) / 1024 - 1) << "a span of 1024-byte blocks holds 63";
    HeapPool q;
    pool_init(&q, r.base, (size_t)POOL_SPAN * 2, count_commit);
    refuse = true;
    EXPECT_EQ(pool_alloc(&q, 8), nullptr);
    refuse = false;
    EXPECT_NE(pool_alloc(&q, 8), nullptr) << "a refused commit leaves the range for the next try";
}

#ifdef _WIN32
// The malloc family of the Windows build: small blocks from the pool, large
// ones and another thread's from the system's heap, each freed where it came from.
TEST(HeapSys, MallocFamilyRoutesByBlock) {
    char *little = (char *)malloc(40);
    char *large = (char *)malloc(5000);
    ASSERT_TRUE(little && large);
    strcpy(little, "kept across the move");
    large[0] = 0;
    EXPECT_TRUE(heap_pooled(little));
    EXPECT_FALSE(heap_pooled(large));
    char *grown = (char *)realloc(little, 2000);   // out of the pool, the text with it
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(heap_pooled(grown));
    EXPECT_STREQ(grown, "kept across the move");
    char *z = (char *)calloc(10, 30);
    ASSERT_TRUE(z && heap_pooled(z));
    for (int i = 0; i < 300; i++) ASSERT_EQ(z[i], 0);
    uintptr_t at = (uintptr_t)z;
    char *same = (char *)realloc(z, 20);   // fits its block: stays
    EXPECT_EQ((uintptr_t)same, at);
    EXPECT_EQ(realloc(same, 0), nullptr);
    char *dup = strdup("the C runtime's own block");   // freed by the system's heap
    free(dup);
    void *other = nullptr;
    std::thread([&] { other = malloc(24); }).join();
    EXPECT_FALSE(heap_pooled(other));
    free(other);
    free(grown);
    free(large);
    volatile size_t huge = (size_t)-1 / 2;
    EXPECT_EQ(calloc(huge, 4), nullptr);
}
#endif

}   // namespace
