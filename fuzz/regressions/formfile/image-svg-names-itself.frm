FORMAT2
True
False
1080
720
5040
2880
5
2
0
0
0

*GRAPHICS*
1
self.svg
100
200
1440
720
self.svg
1

