FORMAT2
True
False
720
720
0
0
1000
1000
0
0
0

*TEXT*
1
x
